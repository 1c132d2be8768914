# SPDX-License-Identifier: MIT
# Launches the desktop entry the way a desktop does, from a folder other than
# home, with a stand-in program that records the folder it was started in:
# without an argument it must start in the home folder, and opened on a
# folder ("Open with" in a file manager) in that folder.
if(NOT GIO)
  message(FATAL_ERROR "gio is needed to launch the desktop entry (Debian package libglib2.0-bin)")
endif()

# A name the shell would expand or split, were it not passed as an argument.
set(maps_folder "${WORK_DIR}/-Maps $HOME & \"more\" `id`")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/bin ${WORK_DIR}/elsewhere "${maps_folder}")
file(WRITE ${WORK_DIR}/bin/quellmir "#!/bin/sh\npwd -P > \"$HOME/started-in\"\n")
file(CHMOD ${WORK_DIR}/bin/quellmir PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ENV{HOME} ${WORK_DIR}/home)
set(ENV{PATH} "${WORK_DIR}/bin:$ENV{PATH}")
set(record ${WORK_DIR}/home/started-in)

function(expect_start_in expected)
  file(REMOVE ${record})
  execute_process(COMMAND ${GIO} launch ${DESKTOP_ENTRY} ${ARGN}
    WORKING_DIRECTORY ${WORK_DIR}/elsewhere
    RESULT_VARIABLE result
    TIMEOUT 30)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gio launch ${DESKTOP_ENTRY} ${ARGN} failed: ${result}")
  endif()

  # gio returns once the program is spawned, not when it has run.
  foreach(attempt RANGE 100)
    if(EXISTS ${record})
      file(READ ${record} started_in)
      if(started_in MATCHES "\n$")
        break()
      endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  if(NOT EXISTS ${record})
    message(FATAL_ERROR "The launcher did not start the program (${ARGN})")
  endif()

  string(STRIP "${started_in}" started_in)
  file(REAL_PATH "${expected}" expected)
  if(NOT started_in STREQUAL expected)
    message(FATAL_ERROR "The launcher started the program in ${started_in}, not in ${expected}")
  endif()
endfunction()

expect_start_in(${WORK_DIR}/home)
expect_start_in("${maps_folder}" "${maps_folder}")
file(REMOVE_RECURSE ${WORK_DIR})
