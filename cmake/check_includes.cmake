# Fails the build when an include in src/ points the wrong way. docs/architecture.md gives the reasons.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.cpp)

# Every include, as `spider/board/pile.h "spider/board/card_id.h"` or `spider/board/pile.h <map>`.
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/src/${source} lines REGEX "^#include ")
  list(TRANSFORM lines REPLACE "^#include" "${source}")
  list(APPEND includes ${lines})
endforeach()

# forbid(<reason> IN <files> [NOT_IN <files>] INCLUDE <headers> [EXCEPT <headers>]). Each is a regular
# expression for the start of a path; that of a header begins with its quote or bracket.
function(forbid reason)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "IN;NOT_IN;INCLUDE;EXCEPT" "")
  list(FILTER includes INCLUDE REGEX "^(${arg_IN})[^ ]* (${arg_INCLUDE})")
  if(arg_NOT_IN)
    list(FILTER includes EXCLUDE REGEX "^(${arg_NOT_IN})")
  endif()
  if(arg_EXCEPT)
    list(FILTER includes EXCLUDE REGEX " (${arg_EXCEPT})")
  endif()
  foreach(include IN LISTS includes)
    message(SEND_ERROR "src/${include}: ${reason}")
  endforeach()
endfunction()

# The layers
forbid("the engine includes only itself"
       IN engine/ INCLUDE "\"" EXCEPT "\"(engine|generated)/")
forbid("the framework includes only the engine"
       IN framework/ INCLUDE "\"" EXCEPT "\"(engine|framework)/")
forbid("nothing depends on start-up"
       IN . NOT_IN app/ INCLUDE "\"app/")

# Libraries
forbid("platform libraries are for the engine's .cpp files"
       IN . NOT_IN "engine/[^ ]*\\.cpp"
       INCLUDE "<(SDL|GLES|EGL|curl/|sqlite3|zip\\.h|openssl/|ft2build|hb[.-])")
forbid("headers use engine/core/json_fwd.h"
       IN "[^ ]*\\.h" INCLUDE "<nlohmann/json\\.hpp")

# The rules
forbid("piles, rules and hints need no scene or storage"
       IN "spider/(board|rules)/" INCLUDE "\""
       EXCEPT "\"(spider/(board|rules)/|engine/core/|framework/(core/roles|json/json_record)\\.h)")
forbid("the game of Spider has no view"
       IN spider/ INCLUDE "\"(table|celebration|engine/(scene|draw|ui|tween))/")

# Views. Only start-up, which makes them, includes those of another folder.
set(by_event "another folder's views are reached by event or panel path")
set(shell_views "shell/(bars|dialogs|panels|tips)/")
set(theme_views "themes/(background/|bee/|panel/|journey/(map/|panels/|photo_frame))")
forbid(${by_event} IN . NOT_IN "app/|${shell_views}" INCLUDE "\"${shell_views}")
forbid(${by_event} IN . NOT_IN "app/|${theme_views}" INCLUDE "\"${theme_views}")
forbid(${by_event} IN . NOT_IN "app/|celebration/" INCLUDE "\"celebration/anims/")
forbid("the table shares only its cards and the touch interface"
       IN . NOT_IN "app/|table/" INCLUDE "\"table/" EXCEPT "\"table/(cards/|fwd|touch/touch_target)")
