# A tool's command line: `TOOL --help` exits 0 and names every option its
# SOURCES parse (each "--name" literal in them) and every text of NAMED (the
# build's input paths); each command line of REFUSED exits 2 with the usage
# on stderr. Lists are parted by "|", the arguments of one refused command
# line by ",":
#   cmake -DTOOL=kv_fidelity -DSOURCES="a.cpp|b.cpp" -DNAMED="/path|/path" -DREFUSED="--x|--floor,abc" -P ToolCommandLine.cmake
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" named "${NAMED}")
string(REPLACE "|" ";" refused "${REFUSED}")

execute_process(COMMAND ${TOOL} --help RESULT_VARIABLE result OUTPUT_VARIABLE help ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} --help exited ${result}, not 0:\n${help}${errors}")
endif()

set(options)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REGEX MATCHALL "\"--[a-z][a-z-]*\"" found "${text}")
  list(APPEND options ${found})
endforeach()
list(REMOVE_DUPLICATES options)
list(LENGTH options count)
if(count LESS 2)
  message(FATAL_ERROR "found ${count} options in ${sources}: the sources' option names are not where this test looks")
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
  message(FATAL_ERROR "${TOOL} --help does not name:\n  ${missing}\nIts text:\n${help}")
endif()

foreach(line IN LISTS refused)
  string(REPLACE "," ";" arguments "${line}")
  execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT result EQUAL 2 OR NOT errors MATCHES "usage: ")
    message(FATAL_ERROR "${TOOL} ${arguments} exited ${result}, not 2 with the usage on stderr:\n${out}${errors}")
  endif()
endforeach()
