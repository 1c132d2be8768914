# SPDX-License-Identifier: MIT
# A static Qt links only the windows platform plugin into a program. The
# offscreen one is linked too, so that the program and its window tests run
# without a display (under Wine, as on Linux).
function(quellmir_import_windows_platforms target)
  if(WIN32 AND NOT QT6_IS_SHARED_LIBS_BUILD)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
