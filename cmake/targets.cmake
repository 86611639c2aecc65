include(GoogleTest)

# Sets `result` to the sources under `directory`, leaving out a program's main.cpp.
function(vexoria_find_sources result directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vexoria_library(name directory [PUBLIC library...] [PRIVATE library...])
# A static library of everything under `directory`. Its headers are included by their path from
# src/ or tools/.
function(vexoria_library name directory)
  vexoria_find_sources(sources ${directory})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} ${ARGN})
endfunction()

# vexoria_tests(name library...)
# One test program of everything in the current directory, each of its cases a CTest test.
function(vexoria_tests name)
  vexoria_find_sources(sources .)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# vexoria_test_in_new_home(name home [CONFIG file] COMMAND command...)
# A test whose command plays in `home`, emptied first by the test itself, so that every run of
# the test, repeated or not, starts from a first start. CONFIG is given to the home as its
# downloaded configuration.
function(vexoria_test_in_new_home name home)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "CONFIG" "COMMAND")
  set(prepare "rm -rf \"$0\"")
  if(arg_CONFIG)
    string(APPEND prepare " && mkdir -p \"$0/cache\" && cp \"${arg_CONFIG}\" \"$0/cache/vx_config.xml\"")
  endif()
  add_test(NAME ${name} COMMAND sh -c "${prepare} && exec \"$@\"" ${home} ${arg_COMMAND})
endfunction()
