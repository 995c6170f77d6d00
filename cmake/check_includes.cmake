# Fails the build when a source file includes something from a layer above its own.

function(forbid pattern reason)
  list(TRANSFORM ARGN PREPEND ${ROOT}/)
  file(GLOB_RECURSE files ${ARGN})
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include ${pattern}")
    if(lines)
      message(SEND_ERROR "${file}: ${reason}: ${lines}")
    endif()
  endforeach()
endfunction()

set(game shell spider table celebration themes services app)
list(JOIN game "|" game_names)
list(TRANSFORM game REPLACE "(.+)" "src/\\1/*" OUTPUT_VARIABLE game_files)

forbid("\"(framework|${game_names})/" "the engine includes only itself" src/engine/*)
forbid("\"(${game_names})/" "the framework includes only the engine" src/framework/*)
forbid("<(SDL|GLES|EGL|curl/|sqlite3|zip\\.h|openssl/|ft2build)"
       "platform libraries are for the engine's sources" src/framework/* ${game_files})
