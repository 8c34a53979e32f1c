# kv_library(<name> [LINK <libs>...])
# A library made of every .cpp in the calling folder (generated sources included).
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# kv_fuzz(<name> <source> LINK <libs>...)
# A libFuzzer target, and a test that runs it for KV_FUZZ_SECONDS on the
# corpus folder beside the source (<name>_corpus), when KV_FUZZ is on.
function(kv_fuzz name source)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  if(NOT KV_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${name}_corpus)
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${KV_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 ${corpus} ${seeds})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS fuzz)
endfunction()

# The headers every test file parses, compiled once per test program:
# GoogleTest always, and the common Qt Core and Gui headers unless the program
# links only the window-free libraries (or none of ours).
set(KV_WINDOW_FREE_LIBRARIES kv_platform_core kv_model kv_engine kv_glyph_stems)
function(kv_test_precompiled_headers name)
  set(headers <gtest/gtest.h> <string> <vector> <memory> <functional>)
  foreach(library IN LISTS ARGN)
    if(library MATCHES "^(Qt6::|kv_)" AND NOT library IN_LIST KV_WINDOW_FREE_LIBRARIES)
      list(APPEND headers <QString> <QObject> <QImage> <QPainter> <QPainterPath>)
      break()
    endif()
  endforeach()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

set(KV_TEST_UNITY_BATCH 8 CACHE STRING "Test files compiled together in one unit")

# kv_test(<name> [LINK <libs>...] [ENV <VAR=value>...])
# One GoogleTest program from every .cpp in the calling folder.
function(kv_test name)
  cmake_parse_arguments(ARG "" "" "LINK;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  kv_test_precompiled_headers(${name} ${ARG_LINK})
  # Test files share most of their headers, so they compile in batches.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KV_TEST_UNITY_BATCH})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  if(ARG_ENV)
    # The discovery script splits a list-valued property, so the environment
    # is set by a script that runs after it, over the tests it found.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${script}
         "foreach(test IN LISTS ${name}_TESTS)\n"
         "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${ARG_ENV}\")\n"
         "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

# kv_tool_command_line(<name> TOOL <command>... SOURCES <files>... [NAMED <texts>...]
#                      [REFUSED <command lines>...])
# The test <name>.CommandLine: tests/tools/ToolCommandLine.cmake on the tool
# (a program, or an interpreter and its script), the sources that parse its
# options, the texts its --help names (the build's inputs) and the command
# lines it refuses, each one's arguments parted by ",".
function(kv_tool_command_line name)
  cmake_parse_arguments(ARG "" "" "TOOL;SOURCES;NAMED;REFUSED" ${ARGN})
  list(JOIN ARG_TOOL "|" tool)
  list(JOIN ARG_SOURCES "|" sources)
  list(JOIN ARG_NAMED "|" named)
  list(JOIN ARG_REFUSED "|" refused)
  add_test(NAME ${name}.CommandLine
           COMMAND ${CMAKE_COMMAND} "-DTOOL=${tool}" "-DSOURCES=${sources}" "-DNAMED=${named}" "-DREFUSED=${refused}"
                   -P ${PROJECT_SOURCE_DIR}/tests/tools/ToolCommandLine.cmake)
  set_tests_properties(${name}.CommandLine PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
