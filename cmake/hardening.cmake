# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): fortified libc calls, the strong stack protector, format
# strings checked, position-independent executables, and relocations resolved
# at start-up into a read-only table (RELRO, BIND_NOW).
#
# Linux only: other targets' linkers (mingw) refuse the -z options, and their
# C libraries need extra run-time libraries for the fortified calls. Optimised
# builds only: the fortified calls need optimisation to work at all, and the
# sanitizer builds (Debug) intercept the same calls themselves.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

set(QUELLMIR_HARDENED_CONFIGS Release RelWithDebInfo MinSizeRel)

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(JOIN QUELLMIR_HARDENED_CONFIGS "," quellmir_configs)
set(quellmir_optimised "$<CONFIG:${quellmir_configs}>")

# Some compilers (and CXXFLAGS from dpkg-buildflags) define _FORTIFY_SOURCE
# already; defining it again at another level would warn in every file.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles("
#ifdef _FORTIFY_SOURCE
#error fortified already
#endif
int main() {}" QUELLMIR_FORTIFY_NOT_PREDEFINED)
unset(CMAKE_REQUIRED_FLAGS)
if(QUELLMIR_FORTIFY_NOT_PREDEFINED)
  add_compile_definitions($<${quellmir_optimised}:_FORTIFY_SOURCE=2>)
endif()

add_compile_options(
  "$<${quellmir_optimised}:-fstack-protector-strong>"
  "$<${quellmir_optimised}:-Werror=format-security>")
add_link_options(
  "$<${quellmir_optimised}:LINKER:-z,relro>"
  "$<${quellmir_optimised}:LINKER:-z,now>")
