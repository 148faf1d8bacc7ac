# Plays console scripts one after the other against the real game, headless, each a fresh start
# of the game on the same data folder (what one run stores, the next one finds), and compares all
# they print with the expected output.
#
#   cmake -DHEROBASE=<game> -DSCRIPTS=<a.txt;b.txt;...> -DEXPECTED=<file> -DWORKDIR=<dir>
#         -P RunOnOneFolder.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required HEROBASE SCRIPTS EXPECTED WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "RunOnOneFolder.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
set(actual "")
set(run 0)
foreach(script ${SCRIPTS})
  math(EXPR run "${run} + 1")
  execute_process(
    COMMAND "${HEROBASE}" --headless --seed 1 --data-dir "${WORKDIR}/data" --exec "${script}"
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE errors
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "start ${run} (${script}) exited with ${code}:\n${errors}")
  endif()
  string(APPEND actual "--- start ${run}\n${out}")
endforeach()
string(REPLACE "${WORKDIR}" "<work>" actual "${actual}")
string(REGEX REPLACE "\n+$" "" actual "${actual}")

file(READ "${EXPECTED}" expected)
string(REPLACE "\r\n" "\n" expected "${expected}")
string(REGEX REPLACE "\n+$" "" expected "${expected}")
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "--- expected:\n${expected}\n--- actual:\n${actual}\n  output differs from ${EXPECTED}")
endif()
