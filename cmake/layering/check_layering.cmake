# Builds the probe PROBE, which must fail on its include of HEADER, and the probe LINKED (when
# given), which must build.
function(build_probe target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
  set(${result} ${_result} PARENT_SCOPE)
  set(${output} "${_output}" PARENT_SCOPE)
endfunction()

if(LINKED)
  build_probe(${LINKED} linked_result linked_output)
  if(NOT linked_result EQUAL 0)
    message(FATAL_ERROR "the probe ${LINKED}, which links what it includes, did not build:\n"
                        "${linked_output}")
  endif()
endif()

build_probe(${PROBE} probe_result probe_output)
if(probe_result EQUAL 0)
  message(FATAL_ERROR "the probe ${PROBE} included ${HEADER}, which its links must not reach")
endif()
string(REPLACE "." "\\." header_pattern "${HEADER}")
if(NOT probe_output MATCHES "${header_pattern}: No such file or directory"
   AND NOT probe_output MATCHES "'${header_pattern}' file not found")
  message(FATAL_ERROR "the probe ${PROBE} failed for another reason:\n${probe_output}")
endif()
message(STATUS "${PROBE} cannot include ${HEADER}")
