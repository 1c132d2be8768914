# SPDX-License-Identifier: MIT
# Debian package of the installed tree, built by ./package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellmir)
set(CPACK_PACKAGE_VENDOR "The Quellmir developers")
set(CPACK_PACKAGE_CONTACT "The Quellmir developers <quellmir@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop tool for the map files of a game")
# dpkg wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quellmir works on one folder of a game's map files: it lists the maps and"
  "shows the attributes of the selected one, enables and disables maps by"
  "renaming them, searches them by name, terrain and size, and shows the text"
  "of a map file.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so invisible to dpkg-shlibdeps: the SVG plugins draw the
# window icon, the fixed layouts are measured in the condensed DejaVu face,
# and libarchive opens the packs an import reads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-extra, libarchive13")
# quellmir-cli's completion is a script for bash-completion, which loads it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")

include(CPack)
