# Compiler settings shared by every target of the project.

# Every include is written from the repository root, e.g. "runtime/async/future.h", but the
# root itself is on no target's include path. Each target gets an include folder of its own in
# the build tree, holding links to the headers of the target itself (not of its folder) under
# their root-relative paths; a library passes its folder on to the targets that link it. So a
# file reaches another library's headers only when its target links that library, and an include
# across the layers, or of a header of another target in the same folder, fails to build.
set(VELKIN_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# velkin_private_headers(<target>): the target's headers stay its own: linking it passes none on.
function(velkin_private_headers target)
  set_target_properties(${target} PROPERTIES VELKIN_PRIVATE_HEADERS ON)
endfunction()

# velkin_target_defaults(<target>): warnings, header folder and platform definitions.
function(velkin_target_defaults target)
  get_target_property(_type ${target} TYPE)
  set(_scope PRIVATE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_scope INTERFACE)
  endif()
  set_property(GLOBAL APPEND PROPERTY VELKIN_HEADER_TARGETS ${target})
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
    add_library(${name} INTERFACE ${L_SOURCES})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  else()
    add_library(${name} STATIC ${L_SOURCES})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
  velkin_target_defaults(${name})
endfunction()

# Qt-free Windows cross-builds link the MinGW runtime statically: no runtime DLLs next to the
# programs. With Qt the runtime is linked dynamically, so that Qt, the engine, the application
# library and the plugins share one C++ runtime.
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT VELKIN_BUILD_UI)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# Adds each listed sub-folder; a listed folder without a CMakeLists.txt is an error.
macro(velkin_add_subdirectories)
  foreach(_dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${_dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${_dir})
  endforeach()
endmacro()

# The headers a target owns: those among its sources, and the header of each of its sources
# (same folder, same base name) where there is one. A header without a source of its name is
# listed among the sources of the target it belongs to.
function(_velkin_target_headers target result)
  get_target_property(_source_dir ${target} SOURCE_DIR)
  get_target_property(_sources ${target} SOURCES)
  set(_headers)
  set(_folders)
  if(_sources)
    foreach(_source ${_sources})
      if(_source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH _source BASE_DIRECTORY ${_source_dir} NORMALIZE)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${_source} _inside)
      if(NOT _inside)
        continue()
      endif()
      if(NOT _source MATCHES "\\.h$")
        cmake_path(REPLACE_EXTENSION _source LAST_ONLY .h)
      endif()
      if(EXISTS ${_source})
        list(APPEND _headers ${_source})
      endif()
      cmake_path(GET _source PARENT_PATH _folder)
      list(APPEND _folders ${_folder})
    endforeach()
  endif()
  # A header added beside a source configures the build again.
  list(REMOVE_DUPLICATES _folders)
  foreach(_folder ${_folders})
    file(GLOB _seen CONFIGURE_DEPENDS ${_folder}/*.h)
  endforeach()
  list(REMOVE_DUPLICATES _headers)
  set(${result} ${_headers} PARENT_SCOPE)
endfunction()

# Links each header the target owns into its include folder, under its root-relative path.
function(_velkin_stage_headers target)
  get_target_property(_type ${target} TYPE)
  get_target_property(_private ${target} VELKIN_PRIVATE_HEADERS)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_scope INTERFACE)
  elseif(_type MATCHES "EXECUTABLE|MODULE_LIBRARY" OR _private)
    set(_scope PRIVATE)
  else()
    set(_scope PUBLIC)
  endif()
  set(_root ${VELKIN_INCLUDE_ROOT}/${target})
  file(MAKE_DIRECTORY ${_root})
  _velkin_target_headers(${target} _headers)
  foreach(_header ${_headers})
    cmake_path(RELATIVE_PATH _header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _rel)
    if(NOT EXISTS ${_root}/${_rel})
      cmake_path(GET _rel PARENT_PATH _folder)
      file(MAKE_DIRECTORY ${_root}/${_folder})
      file(CREATE_LINK ${_header} ${_root}/${_rel} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${_scope} $<BUILD_INTERFACE:${_root}>)
endfunction()

function(_velkin_stage_all_headers)
  # Links of headers that were moved or deleted go with a fresh folder.
  file(REMOVE_RECURSE ${VELKIN_INCLUDE_ROOT})
  get_property(_targets GLOBAL PROPERTY VELKIN_HEADER_TARGETS)
  foreach(_target ${_targets})
    _velkin_stage_headers(${_target})
  endforeach()
endfunction()

# After every folder has declared its targets and their sources.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _velkin_stage_all_headers)
