# The formatting check, run as the CTest "formatting": every C++ source and
# header the repository tracks must be as clang-format makes it from
# .clang-format. It names the files that differ; `scripts/format.sh` formats
# them. Run as: cmake -DROOT=<source dir> -DCLANG_FORMAT=<program> -P GantryFormatCheck.cmake
execute_process(COMMAND git ls-files -- "*.h" "*.cpp"
  WORKING_DIRECTORY ${ROOT} OUTPUT_VARIABLE listed RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${ROOT}: the check reads the files the repository tracks")
endif()
string(REPLACE "\n" ";" files "${listed}")
if(NOT files)
  message(FATAL_ERROR "no tracked .h or .cpp file under ${ROOT}: there is nothing to check")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE report)
# clang-format names each place as "<file>:<line>:<column>: error: ...".
string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error:" places "${report}")
set(differ "")
foreach(place IN LISTS places)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" file "${place}")
  list(APPEND differ ${file})
endforeach()
list(REMOVE_DUPLICATES differ)
if(NOT status EQUAL 0 AND NOT differ)
  message(FATAL_ERROR "clang-format failed:\n${report}")
endif()
list(LENGTH files total)
list(LENGTH differ bad)
if(bad GREATER 0)
  list(JOIN differ "\n  " named)
  message(FATAL_ERROR "${bad} of ${total} files are not formatted as .clang-format says (scripts/format.sh formats them):\n  ${named}")
endif()
message(STATUS "${total} files formatted as .clang-format says")
