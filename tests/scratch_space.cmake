# SPDX-License-Identifier: MIT
# ACTION=prepare empties FOLDER for a run of the suite and makes the private
# RUNTIME folder Qt wants; ACTION=check fails when the suite left anything in
# FOLDER.
if(ACTION STREQUAL "prepare")
  file(REMOVE_RECURSE ${FOLDER})
  file(MAKE_DIRECTORY ${FOLDER} ${RUNTIME})
  file(CHMOD ${RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
elseif(ACTION STREQUAL "check")
  file(GLOB left RELATIVE ${FOLDER} LIST_DIRECTORIES true ${FOLDER}/* ${FOLDER}/.*)
  list(REMOVE_ITEM left . ..)
  if(left)
    string(REPLACE ";" "\n  " left "${left}")
    message(FATAL_ERROR "The tests left this behind in ${FOLDER}:\n  ${left}")
  endif()
else()
  message(FATAL_ERROR "unknown ACTION ${ACTION}")
endif()
