# The whole Windows x64 product: cross-built with MinGW-w64 against Qt for Windows (shared
# DLLs), with Debian's Qt of the same version as the host tools (moc, rcc, qmlcachegen, ...).
#
# Qt for Windows is looked for, in this order:
#   1. the folder named by VELKIN_QT_WINDOWS (cache variable or environment variable);
#   2. build/toolchains/qt-6.4.2-mingw in the source tree, unpacked there on first use from
#      qt-6.4.2-mingw-w64-x86_64.tar.xz in ../shared/toolchains beside the repository.
set(_velkin_qt_archive_name qt-6.4.2-mingw-w64-x86_64.tar.xz)
get_filename_component(_velkin_source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

if(NOT VELKIN_QT_WINDOWS AND DEFINED ENV{VELKIN_QT_WINDOWS})
  set(VELKIN_QT_WINDOWS $ENV{VELKIN_QT_WINDOWS})
endif()
if(NOT VELKIN_QT_WINDOWS)
  set(VELKIN_QT_WINDOWS ${_velkin_source_dir}/build/toolchains/qt-6.4.2-mingw)
  set(_velkin_qt_archive ${_velkin_source_dir}/../shared/toolchains/${_velkin_qt_archive_name})
  if(NOT EXISTS ${VELKIN_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake
     AND EXISTS ${_velkin_qt_archive})
    message(STATUS "Unpacking Qt for Windows from ${_velkin_qt_archive}")
    file(MAKE_DIRECTORY ${_velkin_source_dir}/build/toolchains)
    file(ARCHIVE_EXTRACT INPUT ${_velkin_qt_archive} DESTINATION
         ${_velkin_source_dir}/build/toolchains)
  endif()
endif()
# Passed on to the compiler checks, which read this file again, and kept for the deploy step
# and the test scripts.
set(ENV{VELKIN_QT_WINDOWS} ${VELKIN_QT_WINDOWS})
set(VELKIN_QT_WINDOWS ${VELKIN_QT_WINDOWS} CACHE PATH "Qt for Windows x64 (MinGW-w64)")

if(NOT EXISTS ${VELKIN_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake)
  message(FATAL_ERROR
    "The Windows product needs Qt 6.4 for Windows x64 built with MinGW-w64, and none was found "
    "in ${VELKIN_QT_WINDOWS}.\n"
    "Get it in one of these ways:\n"
    "  - put ${_velkin_qt_archive_name} into ../shared/toolchains beside the repository;\n"
    "  - build it with build-qt-mingw.sh from the same folder (about 50 minutes on 2 cores);\n"
    "  - or point VELKIN_QT_WINDOWS at an unpacked Qt for MinGW x64 (bin/, lib/, plugins/, qml/).")
endif()

# The MinGW-w64 compilers and Wine as the test runner, then Qt's own settings on top.
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
include(${VELKIN_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake)
