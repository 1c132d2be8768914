# SPDX-License-Identifier: MIT
# A manual page must render without a single warning, both from its source
# with groff's every warning on, and as installed (compressed) through man
# the way lintian reads it; and man-db must find its one-line summary.
foreach(tool GROFF MAN LEXGROG)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is needed to check ${PAGE} (Debian packages groff-base and man-db)")
  endif()
endforeach()

function(check_silent what)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${what} failed (${result}):\n${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

check_silent("groff -ww -z ${PAGE}" ${GROFF} -man -ww -z ${PAGE})
check_silent("man --warnings -l ${INSTALLED}"
  ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80
    ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${INSTALLED})
check_silent("lexgrog ${INSTALLED}" ${LEXGROG} ${INSTALLED})
get_filename_component(name ${PAGE} NAME_WE)
if(NOT output MATCHES ": \"${name} - [^\"]+\"")
  message(FATAL_ERROR "man-db reads no summary of ${name} from ${INSTALLED}: ${output}")
endif()
