# SPDX-License-Identifier: MIT
# CLI11 and nlohmann/json for a cross-build: both are headers only, so the
# host's copies serve, reached through a folder that holds just them. Their
# own CMake files would put the whole of /usr/include, the host's C library
# with it, on the target's include path.
set(quellmir_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${quellmir_host_headers})
foreach(header_dir CLI nlohmann)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing (libcli11-dev, nlohmann-json3-dev)")
  endif()
  file(CREATE_LINK /usr/include/${header_dir} ${quellmir_host_headers}/${header_dir} SYMBOLIC)
endforeach()
foreach(target CLI11::CLI11 nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${quellmir_host_headers}
                                             INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${quellmir_host_headers})
endforeach()
