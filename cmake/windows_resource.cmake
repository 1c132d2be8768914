# SPDX-License-Identifier: MIT
# quellmir_windows_resource(TARGET DESCRIPTION): builds into a Windows
# program its icon, its version information (the project's version) and the
# manifest of data/windows/. Does nothing for other systems.
function(quellmir_windows_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(data_dir ${PROJECT_SOURCE_DIR}/data/windows)
  set(QUELLMIR_RC_NAME ${target})
  set(QUELLMIR_RC_FILE_NAME ${target}.exe)
  set(QUELLMIR_RC_DESCRIPTION "${description}")
  set(QUELLMIR_RC_ICON ${data_dir}/quellmir.ico)
  set(QUELLMIR_RC_MANIFEST ${data_dir}/quellmir.manifest)
  # Four numbers for the system; the strings keep the version as written.
  foreach(part MAJOR MINOR PATCH TWEAK)
    set(number 0)
    if(NOT "${PROJECT_VERSION_${part}}" STREQUAL "")
      math(EXPR number "${PROJECT_VERSION_${part}}")
    endif()
    list(APPEND numbers ${number})
  endforeach()
  list(JOIN numbers "," QUELLMIR_RC_VERSION_NUMBERS)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${data_dir}/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # The compiler reads the icon and the manifest; a change to them rebuilds.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${QUELLMIR_RC_ICON};${QUELLMIR_RC_MANIFEST}")
endfunction()
