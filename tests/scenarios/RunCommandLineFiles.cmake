# Runs herobase with command lines that name files: scripts that are not files are refused, and
# --record writes into recordings/ of the data folder for a bare name, as given for a path, never
# over the data folder's saves, and over another file only with --force.
#
#   cmake -DHEROBASE=<game> -DWORKDIR=<dir> -P RunCommandLineFiles.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required HEROBASE WORKDIR)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "RunCommandLineFiles.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/data")
file(WRITE "${WORKDIR}/data/Skins.dat" "the player's skins")
file(WRITE "${WORKDIR}/kept.jsonl" "a recording the player keeps")

# Runs herobase headless on an empty world with the given arguments, in WORKDIR.
function(run code_var output_var)
  execute_process(
    COMMAND "${HEROBASE}" --headless --level none ${ARGN}
    WORKING_DIRECTORY "${WORKDIR}"
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
  set(${code_var} "${code}" PARENT_SCOPE)
  set(${output_var} "${output}${errors}" PARENT_SCOPE)
endfunction()

function(expect_refused fragment)
  run(code output ${ARGN})
  if(NOT code STREQUAL "2" OR NOT output MATCHES "${fragment}")
    message(FATAL_ERROR "herobase ${ARGN}: expected exit 2 with \"${fragment}\", got ${code}:\n${output}")
  endif()
endfunction()

function(expect_file_holds file text)
  file(READ "${file}" held)
  if(NOT held STREQUAL text)
    message(FATAL_ERROR "${file} was changed: ${held}")
  endif()
endfunction()

expect_refused("is not a file" --exec "${WORKDIR}" --data-dir data)
expect_refused("does not exist" --exec missing.txt --data-dir data)
expect_refused("the folder missing does not exist" --record missing/run.jsonl --frames 2 --data-dir data)
if(EXISTS "${WORKDIR}/missing")
  message(FATAL_ERROR "--record made the folder it was given")
endif()
expect_refused("already exists; add --force" --record ./kept.jsonl --frames 2 --data-dir data)
expect_file_holds("${WORKDIR}/kept.jsonl" "a recording the player keeps")
expect_refused("never overwritten" --record data/Skins.dat --force --frames 2 --data-dir data)
expect_file_holds("${WORKDIR}/data/Skins.dat" "the player's skins")
expect_refused("temporary" --autoplay --record run.jsonl --frames 2)

run(code output --record ./kept.jsonl --force --frames 2 --data-dir data)
file(STRINGS "${WORKDIR}/kept.jsonl" lines)
list(LENGTH lines count)
if(NOT code STREQUAL "0" OR NOT count EQUAL 3)
  message(FATAL_ERROR "--record with --force did not record the run over the old file (${code}):\n${output}")
endif()
run(code output --record run.jsonl --frames 2 --data-dir data)
if(NOT code STREQUAL "0" OR NOT EXISTS "${WORKDIR}/data/recordings/run.jsonl")
  message(FATAL_ERROR "a bare --record name did not go into recordings/ of the data folder (${code}):\n${output}")
endif()
