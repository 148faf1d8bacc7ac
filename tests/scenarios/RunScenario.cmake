# Plays one console script against the real game, headless, and compares what
# it prints with the expected output.
#
#   cmake -DHEROBASE=<game> -DSCRIPT=<script.txt> -DEXPECTED=<file> -DWORKDIR=<dir>
#         -P RunScenario.cmake
#
# A first line of the form "# args: --json" adds those arguments to the game's
# command line. The run's folder appears as <work> in the output.
cmake_minimum_required(VERSION 3.25)

foreach(required HEROBASE SCRIPT EXPECTED WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "RunScenario.cmake needs -D${required}=...")
  endif()
endforeach()

# Line endings differ between editors; trailing blank lines carry no meaning.
function(normalise_output var text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\r" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Every run starts from an empty folder, so no save or preference leaks in.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

file(READ "${SCRIPT}" script)
set(extra_args "")
if(script MATCHES "^#[ \t]*args:[ \t]*([^\r\n]*)")
  separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

execute_process(
  COMMAND "${HEROBASE}" --headless --seed 1 --data-dir "${WORKDIR}/data" --exec "${SCRIPT}"
          ${extra_args}
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)

# Plain message() prints the program's text as it stands; FATAL_ERROR would rewrap it.
if(NOT result STREQUAL "0")
  message("--- standard output:\n${actual}\n--- standard error:\n${errors}")
  message(FATAL_ERROR "herobase ended with ${result}")
endif()

if(NOT EXISTS "${EXPECTED}")
  message("--- standard output:\n${actual}")
  message(FATAL_ERROR "no expected output ${EXPECTED} for the run above")
endif()
file(READ "${EXPECTED}" expected)

# Paths into the run's own folder differ from checkout to checkout.
string(REPLACE "${WORKDIR}" "<work>" actual "${actual}")
normalise_output(actual "${actual}")
normalise_output(expected "${expected}")
if(NOT actual STREQUAL expected)
  message("--- expected:\n${expected}\n--- actual:\n${actual}\n--- standard error:\n${errors}")
  message(FATAL_ERROR "output differs from ${EXPECTED}")
endif()
