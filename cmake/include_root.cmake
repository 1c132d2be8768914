# SPDX-License-Identifier: MIT
# Headers are included by their library's folder, "shared/warning.h". A
# root of src/ would show every library's headers to every user, the core's
# internals included; so each library gets a root of its own in the build
# tree, holding one link named after its folder, and a user of the library
# sees that folder's headers and those of what it links, and no others.
function(quellmir_include_root target scope folder)
  cmake_path(GET folder FILENAME name)
  set(root "${PROJECT_BINARY_DIR}/include_roots/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${folder}" "${root}/${name}" SYMBOLIC)
  target_include_directories(${target} ${scope} "${root}")
endfunction()
