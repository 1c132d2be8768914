# SPDX-License-Identifier: MIT
# Installs the build into a staging folder as the Debian package does and
# checks that exactly the expected files arrive, the icons at their sizes.
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result
  OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed: ${result}")
endif()

set(icon_sizes 16 32 48 64 128 256)
set(expected
  usr/bin/quellmir
  usr/bin/quellmir-cli
  usr/share/bash-completion/completions/quellmir-cli
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  usr/share/man/man1/quellmir.1.gz
  usr/share/man/man1/quellmir-cli.1.gz
  usr/share/doc/quellmir/copyright
  usr/share/doc/quellmir/changelog.Debian.gz
  usr/share/doc/quellmir-cli/copyright
  usr/share/doc/quellmir-cli/changelog.Debian.gz)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  message(FATAL_ERROR "Installed tree differs.\nMissing: ${missing}\nUnexpected: ${unexpected}")
endif()

# A PNG starts with its signature and the IHDR chunk, whose first fields are
# the width and the height as 32-bit big-endian numbers.
foreach(size IN LISTS icon_sizes)
  set(png ${STAGE_DIR}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (signature ${signature}, ${width}x${height})")
  endif()
endforeach()
