# SPDX-License-Identifier: MIT
# Lays out the folder that the portable zip and the installer ship, run at
# build time by cmake/windows_package.cmake:
#   cmake -DSTAGE=DIR -DCLI=EXE [-DAPP=EXE] [-DLIBARCHIVE=PREFIX]
#         -DSOURCE_DIR=DIR -DVERSION=V -DSTRIP=STRIP -DFILE_LIST=WXI
#         -P windows_stage.cmake
# LIBARCHIVE is the libarchive built in, whose SOURCES file names the
# source packages it was built from.
# STAGE gets the programs (stripped), LICENSE.txt, README.txt and licences/:
# the licence of every library built into them, taken from Debian's copyright
# file of the package it came from, and SOURCES.txt, which names each and
# where its source is. FILE_LIST gets the installer's list of licences/.
cmake_minimum_required(VERSION 3.25)
set(data_dir ${SOURCE_DIR}/data/windows)
find_program(DPKG_QUERY dpkg-query REQUIRED)

# Windows' own editors read LF alone only since 2018.
function(write_text path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

function(copy_text from to)
  file(READ ${from} text)
  write_text(${to} "${text}")
endfunction()

# The libraries built from Debian's sources for Windows were built from the
# newest version of each source package, which may be a security update
# beyond the version installed here: their own record says which.
set(built_sources "")
if(LIBARCHIVE)
  file(STRINGS ${LIBARCHIVE}/SOURCES built_sources)
endif()

# The source package a binary package came from with its version, and the
# sources it was built from besides (GCC's, for mingw-w64's compiler).
function(debian_source package out)
  execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package}\n\${source:Version}\n\${Built-Using}" ${package}
    OUTPUT_VARIABLE fields RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${package} is not installed: its licence and version go into the Windows packages")
  endif()
  string(REPLACE "\n" ";" fields "${fields}")
  list(GET fields 0 name)
  list(GET fields 1 version)
  list(GET fields 2 built_using)
  # The record holds the source files' names, which leave out the epoch.
  string(REGEX MATCH "^[0-9]+:" epoch "${version}")
  foreach(built IN LISTS built_sources)
    if(built MATCHES "^${name}_(.+)$")
      set(version ${epoch}${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(source "${name} ${version}")
  if(built_using MATCHES "^([^ ]+) \\(= ([^)]+)\\)$")
    string(APPEND source ", built from ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endif()
  set(${out} "${source}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/licences)

set(programs quellmir-cli.exe)
set(executables ${CLI})
if(APP)
  list(PREPEND programs quellmir.exe)
  list(PREPEND executables ${APP})
endif()
foreach(exe IN LISTS executables)
  get_filename_component(name ${exe} NAME)
  execute_process(COMMAND ${STRIP} -o ${STAGE}/${name} ${exe} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not strip ${exe}")
  endif()
endforeach()
copy_text(${SOURCE_DIR}/LICENSE ${STAGE}/LICENSE.txt)

# name | Debian package it comes from | programs it is in | licence | file
# (no semicolons: they would split an entry)
set(libraries
  "GCC's run-time libraries (libstdc++, libgcc)|g++-mingw-w64-x86-64-posix|all|GPL-3 with the GCC Runtime Library Exception 3.1 (GPL-3.txt)|gcc.txt"
  "mingw-w64's run-time and winpthreads|mingw-w64-x86-64-dev|all|ZPL-2.1, MIT and others, as the file lists|mingw-w64.txt"
  "CLI11|libcli11-dev|quellmir-cli.exe|BSD-3-Clause|cli11.txt"
  "JSON for Modern C++|nlohmann-json3-dev|quellmir-cli.exe|MIT|nlohmann-json.txt")
if(LIBARCHIVE)
  list(APPEND libraries
    "libarchive|libarchive13|all|BSD-2-Clause|libarchive.txt"
    "zlib|zlib1g|all|Zlib|zlib.txt"
    "bzip2|libbz2-1.0|all|bzip2's own, BSD-like|bzip2.txt"
    "liblzma of XZ Utils|liblzma5|all|public domain|xz.txt"
    "Zstandard|libzstd1|all|BSD-3-Clause|zstd.txt")
endif()
set(licence_texts GPL-3)
if(APP)
  list(PREPEND libraries
    "Qt 6 (Core, Gui, Widgets and their plugins) with the libraries it bundles: zlib, libpng, libjpeg-turbo, FreeType, HarfBuzz, PCRE2, double-conversion, md4c and smaller ones|libqt6core6|quellmir.exe|LGPL-3 (LGPL-3.txt, which builds on GPL-3.txt) and each bundled library's own|qt6-base.txt"
    "Qt's own catalogs (qtbase_*.qm)|qt6-translations-l10n|quellmir.exe|GPL-3 with The Qt Company GPL Exception 1.0 (GPL-3.txt)|qt6-translations.txt"
    "DejaVu Sans Condensed, the face the windows are drawn in|fonts-dejavu-extra|quellmir.exe|the Bitstream Vera Fonts licence, DejaVu's changes in the public domain|dejavu-fonts.txt")
  list(APPEND licence_texts LGPL-3)
endif()

list(JOIN programs " and " all_programs)
set(sources "The libraries built into ${all_programs}\n\n")
string(APPEND sources
  "Each comes from a source package of Debian 12; `apt-get source NAME=VERSION` on a Debian machine\n"
  "fetches that source with Debian's patches, and the Source field of the licence file names where\n"
  "its authors publish it.\n")
foreach(entry IN LISTS libraries)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 package)
  list(GET entry 2 in)
  list(GET entry 3 licence)
  list(GET entry 4 file)
  if(in STREQUAL "all")
    set(in ${all_programs})
  endif()
  debian_source(${package} source)
  copy_text(/usr/share/doc/${package}/copyright ${STAGE}/licences/${file})
  string(APPEND sources "\n${name}\n"
    "  in:      ${in}\n"
    "  licence: ${licence}, in ${file}\n"
    "  source:  ${source}\n")
endforeach()
foreach(text IN LISTS licence_texts)
  copy_text(/usr/share/common-licenses/${text} ${STAGE}/licences/${text}.txt)
endforeach()
write_text(${STAGE}/licences/SOURCES.txt "${sources}")

file(READ ${data_dir}/README.txt.in readme)
set(QUELLMIR_WINDOWS_PACKS_NOTE "")
if(NOT LIBARCHIVE)
  file(READ ${data_dir}/README-no-packs.txt QUELLMIR_WINDOWS_PACKS_NOTE)
  string(APPEND QUELLMIR_WINDOWS_PACKS_NOTE "\n")
endif()
set(QUELLMIR_WINDOWS_QT_NOTE "")
if(APP)
  file(READ ${data_dir}/README-qt.txt QUELLMIR_WINDOWS_QT_NOTE)
  string(PREPEND QUELLMIR_WINDOWS_QT_NOTE "\n")
endif()
string(CONFIGURE "${readme}" readme @ONLY)
write_text(${STAGE}/README.txt "${readme}")

# The installer takes every file of licences/, so this list is the only one.
file(GLOB licence_files RELATIVE ${STAGE}/licences ${STAGE}/licences/*)
list(SORT licence_files)
set(wxi "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Include>\n")
foreach(name IN LISTS licence_files)
  string(MAKE_C_IDENTIFIER "licence_${name}" id)
  string(APPEND wxi "  <File Id=\"${id}\" Name=\"${name}\" Source=\"licences/${name}\"/>\n")
endforeach()
string(APPEND wxi "</Include>\n")
file(WRITE ${FILE_LIST} "${wxi}")
