# The deployable Windows folder: `cmake --install` of the windows preset lays out one folder that
# runs wherever it is copied. Beside the product's own files (installed by host/windows):
#   - every DLL that the installed programs and libraries import from Qt and from the MinGW
#     runtime, found by walking their import tables (file(GET_RUNTIME_DEPENDENCIES));
#   - Qt's Windows platform plugin and the SVG image-format plugin, under plugins\;
#   - the QML modules that the views import, as qmlimportscanner finds them, under qml\;
#   - qt.conf, which points Qt at those two folders.
# Every binary in the folder is stripped of its symbols (the runtime DLLs shrink to a tenth).
# No development files: no import libraries, type descriptions or headers.

# velkin_windows_deploy(QT_DIR <dir> QML_ROOTS <folders...>)
function(velkin_windows_deploy)
  cmake_parse_arguments(D "" "QT_DIR" "QML_ROOTS" ${ARGN})
  find_program(VELKIN_MINGW_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
  find_program(VELKIN_MINGW_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)
  find_program(VELKIN_QMLIMPORTSCANNER qmlimportscanner
               HINTS ${QT_HOST_PATH}/lib/qt6/libexec /usr/lib/qt6/libexec REQUIRED
               NO_CMAKE_FIND_ROOT_PATH)
  # The MinGW runtime DLLs: the C++ runtime and libgcc of the compiler, and winpthreads.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                  OUTPUT_VARIABLE _winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(_runtime_dir ${_libstdcxx} DIRECTORY)
  get_filename_component(_pthread_dir ${_winpthread} DIRECTORY)
  set(_search_dirs ${D_QT_DIR}/bin ${_runtime_dir} ${_pthread_dir} /usr/x86_64-w64-mingw32/lib)

  install(CODE "
    set(qt_dir \"${D_QT_DIR}\")
    set(search_dirs \"${_search_dirs}\")
    set(qml_roots \"${D_QML_ROOTS}\")
    set(scanner \"${VELKIN_QMLIMPORTSCANNER}\")
    set(CMAKE_OBJDUMP \"${VELKIN_MINGW_OBJDUMP}\")
    set(strip \"${VELKIN_MINGW_STRIP}\")
    include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VelkinWindowsDeployStep.cmake\")
  ")
endfunction()
