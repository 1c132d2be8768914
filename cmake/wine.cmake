# SPDX-License-Identifier: MIT
# A Windows build made on Linux runs its tests under Wine, in a Wine prefix
# of the build's own (made by the wine_prefix test before the others), so
# the user's ~/.wine is neither needed nor touched.

# The path by which a Windows program under Wine reaches a file of this
# machine: through the drive Wine maps the root to.
function(quellmir_path_for_tests variable path)
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(${variable} "Z:${path}" PARENT_SCOPE)
  else()
    set(${variable} "${path}" PARENT_SCOPE)
  endif()
endfunction()

if(NOT (WIN32 AND CMAKE_CROSSCOMPILING) OR CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
find_program(QUELLMIR_WINE wine)
if(NOT QUELLMIR_WINE)
  message(STATUS "No wine: the Windows tests are built but not run")
  return()
endif()
set(QUELLMIR_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# No Mono or Gecko installer dialogs, no debug chatter in the test output.
set(QUELLMIR_WINE_ENVIRONMENT
  WINEPREFIX=${QUELLMIR_WINE_PREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${QUELLMIR_WINE_ENVIRONMENT} ${QUELLMIR_WINE})
