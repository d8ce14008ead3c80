# velkin_qml_module(<target> URI <uri> [QML_FILES ...] [SOURCES ...] [RESOURCES ...]
#                   [IMPORTS ...] [DEPENDENCIES ...] [LIBS ...])
# One static QML module of the views (Qt builds only): its library <target>, the generated
# plugin <target>plugin, resources under qrc:/qt/qml/<uri as a path>, the build's qml/ folder
# for tools, and <target> linking LIBS publicly. Source properties (singleton, internal type)
# are set by the caller before the call. DEPENDENCIES names the QML modules whose types the
# module's C++ types use or derive from (QtQuick for items, colours and fonts), so that the
# tools, qmllint among them, know those types too.
function(velkin_qml_module target)
  cmake_parse_arguments(M "" "URI" "QML_FILES;SOURCES;RESOURCES;IMPORTS;DEPENDENCIES;LIBS" ${ARGN})
  string(REPLACE "." "/" path "${M_URI}")
  set(lists)
  foreach(kind QML_FILES SOURCES RESOURCES IMPORTS DEPENDENCIES)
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
  _velkin_qmllint_test()
endfunction()

# One test, "qmllint", for the QML files of every module: it builds all_qmllint, the target to
# which qt_add_qml_module adds each module's <target>_qmllint. A warning of qmllint fails it;
# which checks count is set in .qmllint.ini at the repository root. Added with the first module,
# with "qml_plain_text": every QML file of the sources draws its texts as plain text (through
# Orvane.Ui's PlainText and the controls built on it), never as Qt guesses their format.
function(_velkin_qmllint_test)
  get_property(added GLOBAL PROPERTY VELKIN_QMLLINT_TEST)
  if(added OR NOT VELKIN_BUILD_TESTS OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  set_property(GLOBAL PROPERTY VELKIN_QMLLINT_TEST ON)
  add_test(NAME qmllint COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target all_qmllint)
  set_tests_properties(qmllint PROPERTIES LABELS "linux;qml" TIMEOUT 600)
  add_test(NAME qml_plain_text
           COMMAND python3 ${CMAKE_SOURCE_DIR}/core/src/ui/controls/tests/plain_text_sources_test.py
                   ${CMAKE_SOURCE_DIR})
  set_tests_properties(qml_plain_text PROPERTIES LABELS "linux;qml" TIMEOUT 60)
endfunction()
