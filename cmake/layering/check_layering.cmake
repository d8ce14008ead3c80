# Builds both probes: the linked one must build, the unlinked one must fail on the include.
function(build_probe target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
  set(${result} ${_result} PARENT_SCOPE)
  set(${output} "${_output}" PARENT_SCOPE)
endfunction()

build_probe(layering_probe_linked linked_result linked_output)
if(NOT linked_result EQUAL 0)
  message(FATAL_ERROR "the probe that links the value types did not build:\n${linked_output}")
endif()

build_probe(layering_probe_unlinked unlinked_result unlinked_output)
if(unlinked_result EQUAL 0)
  message(FATAL_ERROR "a runtime target included a product header without linking it")
endif()
if(NOT unlinked_output MATCHES "product/src/logic/models/port_row.h")
  message(FATAL_ERROR "the unlinked probe failed for another reason:\n${unlinked_output}")
endif()
message(STATUS "an include across the layers fails to build; the same include with the link builds")
