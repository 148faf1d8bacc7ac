# Runs the bot (twice, with the same seed) and the demo as a player's machine would: HOME and
# XDG_DATA_HOME point at a home that holds a real save. Fails unless both bot runs print the same
# summary, each report says it used a temporary data folder, the player's files keep every byte,
# and no temporary folder is left behind.
#
#   cmake -DHEROBASE=<game> -DWORKDIR=<dir> -P RunBotBesideASave.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required HEROBASE WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "RunBotBesideASave.cmake needs -D${required}=...")
  endif()
endforeach()

set(home "${WORKDIR}/home")
set(player "${home}/data/herobase")
set(tmp "${WORKDIR}/tmp")
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${player}" "${tmp}")

# The player's own game leaves a save (with gemstones, which the bot cannot win within its
# minute) and preferences behind.
file(WRITE "${WORKDIR}/play.txt" "give GemstoneData 3\nsave\nprefs set music 0\nquit\n")
execute_process(
  COMMAND "${HEROBASE}" --headless --level none --data-dir "${player}" --exec "${WORKDIR}/play.txt"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result STREQUAL "0" OR NOT EXISTS "${player}/inventory.dat")
  message(FATAL_ERROR "the player's game left no save (${result}):\n${output}\n${errors}")
endif()

function(snapshot var)
  file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE "${home}" "${home}/*")
  list(SORT files)
  set(text "")
  foreach(f ${files})
    if(IS_DIRECTORY "${home}/${f}")
      string(APPEND text "${f}/\n")
    else()
      file(SHA256 "${home}/${f}" hash)
      string(APPEND text "${f} ${hash}\n")
    endif()
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
snapshot(before)

function(run_away_from_home var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "HOME=${home}" "XDG_DATA_HOME=${home}/data" "TMPDIR=${tmp}" "${HEROBASE}" ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result STREQUAL "0")
    message(FATAL_ERROR "herobase ${ARGN} ended with ${result}:\n${output}\n${errors}")
  endif()
  if(NOT output MATCHES "data folder: a temporary one")
    message(FATAL_ERROR "herobase ${ARGN} does not say it used a temporary data folder:\n${output}")
  endif()
  file(GLOB left "${tmp}/*")
  if(left)
    message(FATAL_ERROR "herobase ${ARGN} left ${left} behind")
  endif()
  set(${var} "${output}" PARENT_SCOPE)
endfunction()

run_away_from_home(first --headless --autoplay --seed 3 --seconds 60)
run_away_from_home(second --headless --autoplay --seed 3 --seconds 60)
run_away_from_home(demo --demo)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the same seed played two different games:\n--- first\n${first}\n--- second\n${second}")
endif()
if(first MATCHES "GemstoneData")
  message(FATAL_ERROR "the bot started from the player's save:\n${first}")
endif()
snapshot(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the player's folder changed:\n--- before\n${before}\n--- after\n${after}")
endif()
