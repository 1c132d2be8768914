# SPDX-License-Identifier: MIT
# Makes the Wine prefix PREFIX once (about 10 s) and reuses it afterwards.
# Run by CTest before the Windows tests, with WINE the wine command.
if(EXISTS ${PREFIX}/system.reg)
  return()
endif()
get_filename_component(wine_dir ${WINE} DIRECTORY)
find_program(WINESERVER wineserver HINTS ${wine_dir} REQUIRED)
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE status)
# wineboot returns before the prefix is written out; the server's end says it is.
execute_process(COMMAND ${WINESERVER} --wait)
if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/system.reg)
  message(FATAL_ERROR "Could not make the Wine prefix ${PREFIX}")
endif()
