# Compiler settings shared by every target of the project.

# velkin_target_defaults(<target>): warnings, include root and platform definitions.
function(velkin_target_defaults target)
  get_target_property(_type ${target} TYPE)
  set(_scope PRIVATE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_scope INTERFACE)
  endif()
  # Every include is written from the repository root, e.g. "runtime/async/future.h".
  target_include_directories(${target} ${_scope} ${PROJECT_SOURCE_DIR})
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VELKIN_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
  if(WIN32)
    target_compile_definitions(${target} ${_scope} UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                                   _WIN32_WINNT=0x0A00)
  endif()
endfunction()

# velkin_library(<name> [INTERFACE] SOURCES ... LIBS ...): a static library of the project.
function(velkin_library name)
  cmake_parse_arguments(L "INTERFACE" "" "SOURCES;LIBS" ${ARGN})
  if(L_INTERFACE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  else()
    add_library(${name} STATIC ${L_SOURCES})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
  velkin_target_defaults(${name})
  if(NOT L_INTERFACE)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# Qt-free Windows cross-builds link the MinGW runtime statically: no runtime DLLs next to the
# programs. With Qt the runtime is linked dynamically, so that Qt, the engine, the application
# library and the plugins share one C++ runtime.
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT VELKIN_BUILD_UI)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# Adds each listed sub-folder that has a CMakeLists.txt of its own.
macro(velkin_add_present_subdirectories)
  foreach(_dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endmacro()
