# Launches the desktop entry the way a desktop does, from a folder other than
# home, with a stand-in program that records the folder it was started in.
if(NOT GIO)
  message(FATAL_ERROR "gio is needed to launch the desktop entry (Debian package libglib2.0-bin)")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home ${WORK_DIR}/bin ${WORK_DIR}/elsewhere)
file(WRITE ${WORK_DIR}/bin/quellmir "#!/bin/sh\npwd -P > \"$HOME/started-in\"\n")
file(CHMOD ${WORK_DIR}/bin/quellmir PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ENV{HOME} ${WORK_DIR}/home)
set(ENV{PATH} "${WORK_DIR}/bin:$ENV{PATH}")
execute_process(COMMAND ${GIO} launch ${DESKTOP_ENTRY}
  WORKING_DIRECTORY ${WORK_DIR}/elsewhere
  RESULT_VARIABLE result
  TIMEOUT 30)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gio launch ${DESKTOP_ENTRY} failed: ${result}")
endif()

# gio returns once the program is spawned, not when it has run.
set(record ${WORK_DIR}/home/started-in)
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
  message(FATAL_ERROR "The launcher did not start the program")
endif()

string(STRIP "${started_in}" started_in)
file(REAL_PATH ${WORK_DIR}/home home)
if(NOT started_in STREQUAL home)
  message(FATAL_ERROR "The launcher started the program in ${started_in}, not in the home folder ${home}")
endif()
