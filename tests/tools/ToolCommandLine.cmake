# A tool's command line: `TOOL --help` exits 0 and names every option its
# SOURCES parse (each "--name" literal in them) and every text of NAMED (the
# build's input paths), with a display and without one (no DISPLAY,
# WAYLAND_DISPLAY or QT_QPA_PLATFORM); each command line of REFUSED exits 2
# with the usage on stderr, without a display too. TOOL may be a command with
# arguments (an interpreter and its script). Lists are parted by "|", the
# arguments of one refused command line by ",":
#   cmake -DTOOL=kv_fidelity -DSOURCES="a.cpp|b.cpp" -DNAMED="/path|/path" -DREFUSED="--x|--floor,abc" -P ToolCommandLine.cmake
# kv_tool_command_line (cmake/KvHelpers.cmake) adds such a test.
string(REPLACE "|" ";" tool "${TOOL}")
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" named "${NAMED}")
string(REPLACE "|" ";" refused "${REFUSED}")
list(JOIN tool " " shown)
set(headless ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

# A tool that starts its work instead of answering is stopped after a minute.
foreach(display IN ITEMS "as the test runs" "without a display")
  if(display STREQUAL "as the test runs")
    execute_process(COMMAND ${tool} --help TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE errors)
  else()
    execute_process(COMMAND ${headless} ${tool} --help TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE help
                    ERROR_VARIABLE errors)
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${shown} --help ${display} exited ${result}, not 0:\n${help}${errors}")
  endif()
endforeach()

set(options)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REGEX MATCHALL "\"--[a-z][a-z-]*\"" found "${text}")
  list(APPEND options ${found})
endforeach()
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 1)
  message(FATAL_ERROR "found no option (not even --help) in ${sources}: the sources' option names are not where this test looks")
endif()
set(missing)
foreach(option IN LISTS options)
  string(REPLACE "\"" "" option "${option}")
  # The name whole: --allow is not listed by --allow-mark.
  if(NOT help MATCHES "[ \n[]${option}[ \n]")
    list(APPEND missing ${option})
  endif()
endforeach()
foreach(text IN LISTS named)
  string(FIND "${help}" "${text}" at)
  if(at EQUAL -1)
    list(APPEND missing ${text})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "${shown} --help does not name:\n  ${missing}\nIts text:\n${help}")
endif()

foreach(line IN LISTS refused)
  string(REPLACE "," ";" arguments "${line}")
  execute_process(COMMAND ${headless} ${tool} ${arguments} TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 2 OR NOT errors MATCHES "usage: ")
    message(FATAL_ERROR "${shown} ${arguments} exited ${result}, not 2 with the usage on stderr:\n${out}${errors}")
  endif()
endforeach()
