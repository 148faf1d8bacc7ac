# Runs the showcase in a window (under a virtual display) with a script that takes a screenshot
# before and after clicking its button, and checks that both pictures were written (into
# screenshots/ of the data folder) and differ.
#
#   cmake -DXVFB_RUN=<xvfb-run> -DHEROBASE=<game> -DSCRIPT=<script.txt> -DWORKDIR=<dir>
#         -P RunWindowShots.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x720x24" "${HEROBASE}" --scene showcase --seed 1
          --data-dir "${WORKDIR}/data" --exec "${SCRIPT}"
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  message("--- standard output:\n${output}\n--- standard error:\n${errors}")
  message(FATAL_ERROR "herobase ended with ${result}")
endif()
foreach(shot before after)
  if(NOT EXISTS "${WORKDIR}/data/screenshots/${shot}.png")
    message("--- standard output:\n${output}\n--- standard error:\n${errors}")
    message(FATAL_ERROR "no ${shot}.png was written")
  endif()
endforeach()
file(SHA256 "${WORKDIR}/data/screenshots/before.png" before)
file(SHA256 "${WORKDIR}/data/screenshots/after.png" after)
if(before STREQUAL after)
  message(FATAL_ERROR "the click changed nothing on the screen")
endif()
if(NOT output MATCHES "clicked Canvas/Panel/ClickButton")
  message("--- standard output:\n${output}")
  message(FATAL_ERROR "the button was not clicked")
endif()
