# Runs the include-graph check on a fixture tree that holds one cycle, and passes only when the
# check fails and names exactly that cycle (headers that merely include a member are not in it).
execute_process(COMMAND ${PYTHON} ${CHECK} --base ${FIXTURE} lib
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected "include cycle: lib/Bottom.h -> lib/Top.h -> lib/Middle.h -> lib/Bottom.h\n")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with an include cycle:\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the check did not name the cycle; expected:\n${expected}got:\n${output}${errors}")
endif()
