# Runs a console script twice with the same seed and fails unless both runs print the same.
# Usage: cmake -DHEROBASE=... -DSCRIPT=... -DWORKDIR=... -P RunTwice.cmake
foreach(var HEROBASE SCRIPT WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunTwice.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORKDIR}")
foreach(run 1 2)
  file(MAKE_DIRECTORY "${WORKDIR}/run${run}")
  execute_process(
    COMMAND "${HEROBASE}" --headless --seed 7 --data-dir "${WORKDIR}/run${run}/data" --exec "${SCRIPT}"
    WORKING_DIRECTORY "${WORKDIR}/run${run}"
    OUTPUT_VARIABLE out${run}
    RESULT_VARIABLE code${run})
  if(NOT code${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${code${run}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "the same seed and script gave different output:\n--- run 1\n${out1}\n--- run 2\n${out2}")
endif()
