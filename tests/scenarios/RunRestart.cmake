# Plays two console scripts one after the other on the same data folder, as a player who quits
# and starts the game again, and compares what both print with the expected output.
#
#   cmake -DHEROBASE=<game> -DFIRST=<script> -DSECOND=<script> -DEXPECTED=<file> -DWORKDIR=<dir>
#         -P RunRestart.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required HEROBASE FIRST SECOND EXPECTED WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "RunRestart.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

set(actual "")
foreach(script FIRST SECOND)
  execute_process(
    COMMAND "${HEROBASE}" --headless --seed 1 --data-dir "${WORKDIR}/data" --exec "${${script}}"
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result STREQUAL "0")
    message("--- standard output:\n${out}\n--- standard error:\n${errors}")
    message(FATAL_ERROR "herobase ended with ${result} on ${${script}}")
  endif()
  string(APPEND actual "${out}--- the game starts again\n")
endforeach()

file(READ "${EXPECTED}" expected)
string(REPLACE "\r\n" "\n" expected "${expected}")
string(REGEX REPLACE "\n+$" "" expected "${expected}")
string(REGEX REPLACE "\n+$" "" actual "${actual}")
if(NOT actual STREQUAL expected)
  message("--- expected:\n${expected}\n--- actual:\n${actual}")
  message(FATAL_ERROR "the output differs from ${EXPECTED}")
endif()
