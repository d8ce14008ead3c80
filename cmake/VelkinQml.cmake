# velkin_qml_module(<target> URI <uri> [QML_FILES ...] [SOURCES ...] [RESOURCES ...]
#                   [IMPORTS ...] [LIBS ...])
# One static QML module of the views (Qt builds only): its library <target>, the generated
# plugin <target>plugin, resources under qrc:/qt/qml/<uri as a path>, the build's qml/ folder
# for tools, and <target> linking LIBS publicly. Source properties (singleton, internal type)
# are set by the caller before the call.
function(velkin_qml_module target)
  cmake_parse_arguments(M "" "URI" "QML_FILES;SOURCES;RESOURCES;IMPORTS;LIBS" ${ARGN})
  string(REPLACE "." "/" path "${M_URI}")
  set(lists)
  foreach(kind QML_FILES SOURCES RESOURCES IMPORTS)
    if(M_${kind})
      list(APPEND lists ${kind} ${M_${kind}})
    endif()
  endforeach()

  qt_add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  qt_add_qml_module(${target}
    URI ${M_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${path}
    ${lists})
  velkin_target_defaults(${target})
  if(M_LIBS)
    target_link_libraries(${target} PUBLIC ${M_LIBS})
  endif()
  # What links the generated plugin (the application library, the UI tests) sees the module's
  # headers and those of the libraries it links.
  target_link_libraries(${target}plugin INTERFACE ${target})
endfunction()
