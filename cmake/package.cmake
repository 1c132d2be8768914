# SPDX-License-Identifier: MIT
# The Debian packages of the installed tree, built by ./package: quellmir-cli
# (the command, its manual page and completion; no Qt) and quellmir (the
# windows and what a desktop shows of them), which recommends it. Until
# 1.00-1 one package quellmir held both.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellmir)
set(CPACK_PACKAGE_VENDOR "The Quellmir developers")
set(CPACK_PACKAGE_CONTACT "The Quellmir developers <quellmir@example.org>")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli desktop)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The revision of the split into two packages.
set(CPACK_DEBIAN_PACKAGE_RELEASE 2)
set(QUELLMIR_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME quellmir-cli)
# The first line is the summary. dpkg wants the long description in lines
# of under 80 characters.
string(JOIN "\n" CPACK_COMPONENT_CLI_DESCRIPTION
  "command-line tool for the map files of a game"
  "This command works on a folder of a game's map files from a terminal: it"
  "lists, shows, checks and views maps, enables and disables many maps at"
  "once by renaming them, saves and applies sets of enabled maps, and imports"
  "maps from packs. It needs no display. The windows are in the package"
  "quellmir.")
# libarchive is opened only when an import reads a pack; the completion is a
# script for bash-completion, which loads it.
set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS "libarchive13, bash-completion")
# Its files were in quellmir until the split.
set(CPACK_DEBIAN_CLI_PACKAGE_BREAKS "quellmir (<< ${QUELLMIR_DEB_VERSION})")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "quellmir (<< ${QUELLMIR_DEB_VERSION})")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME quellmir)
string(JOIN "\n" CPACK_COMPONENT_DESKTOP_DESCRIPTION
  "desktop tool for the map files of a game"
  "Quellmir works on one folder of a game's map files: it lists the maps and"
  "shows the attributes of the selected one, enables and disables maps by"
  "renaming them, searches them by name, terrain and size, and shows the text"
  "of a map file. The command quellmir-cli is in the package of that name.")
# Loaded at run time, so invisible to dpkg-shlibdeps: the SVG plugins draw the
# window icon, the fixed layouts are measured in the condensed DejaVu face,
# and libarchive opens the packs an import reads.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-extra, libarchive13")
# qt6-wayland lets the windows open in a Wayland session without XWayland;
# Qt's own catalogs put its buttons and dialogs in the windows' language.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "quellmir-cli, qt6-wayland, qt6-translations-l10n")
# The face the Chinese captions fit in.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SUGGESTS "fonts-noto-cjk")

include(CPack)
