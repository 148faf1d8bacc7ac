# The level tool as a designer runs it, on copies of the hero base: a fill writes beside the map,
# never over it unless asked; a land tile without a style stops the fill, naming its tile and cell,
# and leaves the map as it was; the check names every fault of a map at once.
#
#   cmake -DTOOL=<herobase-level> -DDATA=<data folder> -DWORKDIR=<dir> -P LevelToolOnBrokenMaps.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required TOOL DATA WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "LevelToolOnBrokenMaps.cmake needs -D${required}=...")
  endif()
endforeach()

# Runs the tool; `expected_code` is its exit code, or "fail" for any but 0.
function(run expected_code out)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if((expected_code STREQUAL "fail" AND code EQUAL 0) OR (NOT expected_code STREQUAL "fail" AND NOT code EQUAL expected_code))
    message(FATAL_ERROR "herobase-level ${ARGN} exited with ${code}, not ${expected_code}:\n${stdout}${stderr}")
  endif()
  set(${out} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

function(expect text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${part}\" in:\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORKDIR}")
file(COPY "${DATA}/levels/herobase.tmj" "${DATA}/levels/herobase-styles.json" DESTINATION "${WORKDIR}")
set(map "${WORKDIR}/herobase.tmj")
file(SHA256 "${map}" sound)

# A fill without -o goes beside the map, and says what it changed (nothing, on a current map).
run(0 out fill "${map}")
expect("${out}" "wrote ${WORKDIR}/herobase.filled.tmj (nothing changed)")
file(SHA256 "${map}" after)
if(NOT after STREQUAL sound)
  message(FATAL_ERROR "fill without --in-place wrote over the map")
endif()
run(fail out fill "${map}" --in-place -o "${WORKDIR}/other.tmj")
expect("${out}" "--output excludes --in-place")

# A fading tile painted as ground at the meadow's cell (50, 59): the map editor's x 50, row 60.
file(READ "${map}" text)
string(JSON ground GET "${text}" layers 4 name)
if(NOT ground STREQUAL "Ground")
  message(FATAL_ERROR "the hero base's fifth layer is \"${ground}\", not Ground")
endif()
math(EXPR index "60 * 160 + 50")
string(JSON broken SET "${text}" layers 4 data ${index} 28)
file(WRITE "${map}" "${broken}")
file(SHA256 "${map}" painted)
run(1 out fill "${map}" --in-place)
expect("${out}" "the land tile \"tiles_zone1/fadeLeftTile\" at cell (50, 59) is the ground tile of no zone style (in the map editor: x 50, row 60)")
file(SHA256 "${map}" after)
if(NOT after STREQUAL painted)
  message(FATAL_ERROR "a fill that failed changed the map")
endif()

# Two areas moved into the sea, and the hero spawner's kind left out: every fault is named.
string(JSON last LENGTH "${text}" layers)
math(EXPR last "${last} - 1")
string(JSON spawns GET "${text}" layers ${last} name)
if(NOT spawns STREQUAL "Spawns")
  message(FATAL_ERROR "the hero base's last layer is \"${spawns}\", not Spawns")
endif()
string(JSON broken SET "${text}" layers ${last} objects 9 x 32)
string(JSON broken SET "${broken}" layers ${last} objects 10 y 32)
file(WRITE "${map}" "${broken}")
run(1 out check "${map}" --data "${DATA}")
expect("${out}" "object \"SpawnArea Slime\" (id 10): 80 of its cells are not floor")
expect("${out}" "object \"SpawnArea SlimeRed\" (id 11): 80 of its cells are not floor")
expect("${out}" ": 2 faults")
