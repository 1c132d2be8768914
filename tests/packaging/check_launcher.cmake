# SPDX-License-Identifier: MIT
# Launches the desktop entry the way a desktop does, with a stand-in program
# that records its arguments: the entry must ask it to remember the maps
# folder, and given a folder (dropped on the launcher) pass it as one
# argument after "--", however odd its name. The entry claims no folders:
# with inode/directory among its types it would become the program that
# opens every folder.
if(NOT GIO)
  message(FATAL_ERROR "gio is needed to launch the desktop entry (Debian package libglib2.0-bin)")
endif()

# A name the shell would expand or split, were it not passed as an argument.
set(maps_folder "${WORK_DIR}/-Maps $HOME & \"more\" `id`")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/bin ${WORK_DIR}/elsewhere "${maps_folder}")
file(WRITE ${WORK_DIR}/bin/quellmir "#!/bin/sh\nprintf '%s|' \"$@\" > \"$HOME/started-with\"\necho >> \"$HOME/started-with\"\n")
file(CHMOD ${WORK_DIR}/bin/quellmir PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ENV{HOME} ${WORK_DIR}/home)
set(ENV{PATH} "${WORK_DIR}/bin:$ENV{PATH}")
set(record ${WORK_DIR}/home/started-with)

function(expect_arguments expected)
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
      file(READ ${record} started_with)
      if(started_with MATCHES "\n$")
        break()
      endif()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  if(NOT EXISTS ${record})
    message(FATAL_ERROR "The launcher did not start the program (${ARGN})")
  endif()

  string(STRIP "${started_with}" started_with)
  if(NOT started_with STREQUAL expected)
    message(FATAL_ERROR "The launcher passed ${started_with}, not ${expected}")
  endif()
endfunction()

file(STRINGS ${DESKTOP_ENTRY} types REGEX "^MimeType=")
if(types MATCHES "inode/directory")
  message(FATAL_ERROR "The desktop entry claims folders: ${types}")
endif()

expect_arguments("--remember-folder|--|")
expect_arguments("--remember-folder|--|${maps_folder}|" "${maps_folder}")
file(REMOVE_RECURSE ${WORK_DIR})
