# The content build (docs/content.md): build/pack turns content/ into build/content/.

set(SPIDER_BUNDLE_KEY "w3bsp1nner8legs0" CACHE STRING
    "The key that seals the bundles: 16 lower-case letters and digits")
set(SPIDER_CONTENT_CACHE ${CMAKE_BINARY_DIR}/content-cache CACHE PATH
    "Where rasterised pictures and encoded sounds are kept between builds")

string(LENGTH "${SPIDER_BUNDLE_KEY}" key_length)
if(NOT key_length EQUAL 16 OR NOT SPIDER_BUNDLE_KEY MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "SPIDER_BUNDLE_KEY must be 16 lower-case letters and digits")
endif()
file(CONFIGURE OUTPUT include/generated/bundle_key.h CONTENT
     "#pragma once\n\ninline constexpr char kBuildBundleKey[] = \"${SPIDER_BUNDLE_KEY}\";\n")
set_source_files_properties(src/engine/assets/bundle.cpp tools/pack/main.cpp PROPERTIES
                            INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/include)

# Tests link this beside the engine to pack their fixtures.
add_library(packer STATIC)
spider_sources(packer tools/pack/lib)
target_include_directories(packer PUBLIC src tools)
target_link_libraries(packer PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads glm::glm
                             PRIVATE PkgConfig::PLATFORM PkgConfig::JPEG)

# It takes only a few files of the engine, so content does not wait for the rest.
add_executable(pack tools/pack/main.cpp src/engine/assets/archive.cpp src/engine/core/log.cpp
                    src/engine/draw/bitmap.cpp src/engine/net/md5.cpp src/engine/net/url.cpp
                    src/engine/storage/files.cpp src/engine/ui/text/utf8.cpp)
target_link_libraries(pack PRIVATE packer PkgConfig::PLATFORM PkgConfig::JPEG)
target_link_options(pack PRIVATE LINKER:--as-needed)

add_custom_target(content ALL
  COMMAND pack --source ${CMAKE_SOURCE_DIR}/content --output ${CMAKE_BINARY_DIR}/content
          --cache ${SPIDER_CONTENT_CACHE}
  COMMENT "Packing the content" VERBATIM)

# Only the game knows its components, so the templates are checked by a program that links it.
spider_program(check_templates FOLDERS tools/check_templates LINK game)
add_custom_target(check_content ALL COMMAND check_templates COMMENT "Checking the templates")
add_dependencies(check_content content)
