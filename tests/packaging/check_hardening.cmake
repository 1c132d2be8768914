# SPDX-License-Identifier: MIT
# Reads the hardening of each of PROGRAMS from its ELF headers, as lintian
# does: a position-independent executable, a read-only relocation table bound
# at start-up, and calls to the stack protector. Fortified libc calls show in
# FORTIFY_PROBE, built with the same flags.
function(read_elf file)
  execute_process(COMMAND ${READELF} -W --file-header --program-headers --dynamic --dyn-syms ${file}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE elf)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf ${file} failed: ${result}")
  endif()
  set(elf "${elf}" PARENT_SCOPE)
endfunction()

read_elf(${FORTIFY_PROBE})
if(NOT elf MATCHES " __read_chk@")
  message(FATAL_ERROR "The build does not fortify libc calls: ${FORTIFY_PROBE} calls read() unchecked")
endif()

foreach(program IN LISTS PROGRAMS)
  read_elf(${program})
  set(missing)
  if(NOT elf MATCHES "Type: +DYN" OR NOT elf MATCHES "\\(FLAGS_1\\)[^\n]* PIE")
    list(APPEND missing "PIE")
  endif()
  if(NOT elf MATCHES "GNU_RELRO")
    list(APPEND missing "RELRO")
  endif()
  if(NOT elf MATCHES "\\(FLAGS\\)[^\n]* BIND_NOW" AND NOT elf MATCHES "\\(FLAGS_1\\)[^\n]* NOW")
    list(APPEND missing "BIND_NOW")
  endif()
  if(NOT elf MATCHES " __stack_chk_fail")
    list(APPEND missing "stack protector")
  endif()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${program} is built without: ${missing}")
  endif()
endforeach()
