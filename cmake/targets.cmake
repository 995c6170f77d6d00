# How libraries, programs and test programs are declared. Each takes every source file of its folders.

include(GoogleTest)

add_custom_target(check_includes
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake
  COMMENT "Checking that includes point one way")

function(spider_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# The library headers that nearly every source file reads, compiled once.
function(spider_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# spider_library(<name> <folders...>). Components register themselves by name and nothing else refers
# to most of them, so a program takes the whole archive.
function(spider_library name)
  add_library(${name} STATIC)
  spider_sources(${name} ${ARGN})
  spider_precompile(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_property(TARGET ${name} PROPERTY INTERFACE_LINK_OPTIONS
               "SHELL:-Wl,--whole-archive $<TARGET_FILE:${name}> -Wl,--no-whole-archive")
  add_dependencies(${name} check_includes)
endfunction()

# spider_program(<name> FOLDERS <folders...> LINK <libraries...>) builds build/<name>.
function(spider_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
  add_executable(${name})
  spider_sources(${name} ${arg_FOLDERS})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
endfunction()

# spider_tests(<name> FOLDERS <folders...> LINK <libraries...>) builds build/<name> for CTest.
function(spider_tests name)
  spider_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE test_support GTest::gmock_main)
  spider_precompile(${name} <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
