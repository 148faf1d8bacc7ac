# The game's start and the content check, as programs, on a copy of the data whose one number is
# too large: both fail with a non-zero exit code, the start names every fault the check names in
# the check's own words, and the player's folder stays empty.
#
#   cmake -DHEROBASE=<game> -DCHECK=<content check> -DDATA=<data folder> -DWORKDIR=<dir>
#         -P StartOnBrokenContent.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required HEROBASE CHECK DATA WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "StartOnBrokenContent.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(COPY "${DATA}/" DESTINATION "${WORKDIR}/data")
set(bow "${WORKDIR}/data/items/zone1/ApohBowData.json")
file(READ "${bow}" text)
string(REGEX REPLACE "\"value\": [0-9.]+" "\"value\": 1e400" broken "${text}")
if(broken STREQUAL text)
  message(FATAL_ERROR "${bow} has no stat value to break")
endif()
file(WRITE "${bow}" "${broken}")

execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HEROBASE_DATA=${WORKDIR}/data"
                        "${HEROBASE}" --headless --frames 60 --data-dir "${WORKDIR}/player"
                RESULT_VARIABLE start_code OUTPUT_VARIABLE start_out ERROR_VARIABLE start_err)
execute_process(COMMAND "${CHECK}" "${WORKDIR}/data" RESULT_VARIABLE check_code OUTPUT_VARIABLE check_out)

if(start_code EQUAL 0)
  message(FATAL_ERROR "the game started on broken content:\n${start_out}${start_err}")
endif()
if(check_code EQUAL 0)
  message(FATAL_ERROR "the content check passed broken content:\n${check_out}")
endif()
string(REGEX MATCHALL "error: [^\n]+" faults "${check_out}")
if(NOT faults)
  message(FATAL_ERROR "the content check named no fault:\n${check_out}")
endif()
foreach(fault ${faults})
  string(SUBSTRING "${fault}" 7 -1 line)
  string(FIND "${start_err}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the start does not name \"${line}\":\n${start_err}")
  endif()
endforeach()
string(FIND "${check_out}" "(in statusList.values[0].value): number overflow parsing '1e400'" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the fault does not name the field:\n${check_out}")
endif()
# The error log, which says why the start stopped, is the one file a failed start may leave.
file(GLOB_RECURSE written "${WORKDIR}/player/*")
list(FILTER written EXCLUDE REGEX "/Errors\\.txt$")
if(written)
  message(FATAL_ERROR "a failed start wrote into the player's folder: ${written}")
endif()
