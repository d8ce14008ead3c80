# Third-party libraries, all from Debian packages.

# nlohmann-json is header-only. Cross builds must not see the host's /usr/include, so they get a
# folder of their own that holds only the nlohmann headers.
find_path(VELKIN_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
add_library(velkin_json INTERFACE)
if(CMAKE_CROSSCOMPILING)
  set(_json_root ${CMAKE_BINARY_DIR}/third_party/json)
  file(MAKE_DIRECTORY ${_json_root})
  file(CREATE_LINK ${VELKIN_NLOHMANN_DIR}/nlohmann ${_json_root}/nlohmann SYMBOLIC)
  target_include_directories(velkin_json SYSTEM INTERFACE ${_json_root})
else()
  target_include_directories(velkin_json SYSTEM INTERFACE ${VELKIN_NLOHMANN_DIR})
endif()

if(VELKIN_BUILD_TESTS)
  if(CMAKE_CROSSCOMPILING)
    # Debian ships GoogleTest's sources: build them for the target.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/third_party/googletest
                     EXCLUDE_FROM_ALL SYSTEM)
    # GoogleTest 1.11 and later define these names themselves.
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
    if(NOT TARGET GTest::gmock)
      add_library(GTest::gmock ALIAS gmock)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
endif()

if(VELKIN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
