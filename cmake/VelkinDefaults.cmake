# Compiler settings shared by every target of the project.

# Every include is written from the repository root, e.g. "runtime/async/future.h", but the
# root itself is on no target's include path. Each target gets an include folder of its own in
# the build tree, holding links to the headers of its own folders under their root-relative
# paths; a library passes its folder on to the targets that link it. So a file reaches another
# library's headers only when its target links that library, and an include across the layers
# fails to build.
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

# The folders whose headers a target owns: its own folder and those of its sources.
function(_velkin_header_folders target result)
  get_target_property(_source_dir ${target} SOURCE_DIR)
  set(_folders ${_source_dir})
  get_target_property(_sources ${target} SOURCES)
  if(_sources)
    foreach(_source ${_sources})
      if(_source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH _source BASE_DIRECTORY ${_source_dir} NORMALIZE)
      cmake_path(GET _source PARENT_PATH _folder)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${_folder} _inside)
      if(_inside)
        list(APPEND _folders ${_folder})
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES _folders)
  set(${result} ${_folders} PARENT_SCOPE)
endfunction()

# Links each header of the target's folders (not of their sub-folders) into its include folder.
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
  _velkin_header_folders(${target} _folders)
  foreach(_folder ${_folders})
    file(GLOB _headers CONFIGURE_DEPENDS ${_folder}/*.h)
    cmake_path(RELATIVE_PATH _folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _rel)
    foreach(_header ${_headers})
      cmake_path(GET _header FILENAME _name)
      if(NOT EXISTS ${_root}/${_rel}/${_name})
        file(MAKE_DIRECTORY ${_root}/${_rel})
        file(CREATE_LINK ${_header} ${_root}/${_rel}/${_name} SYMBOLIC)
      endif()
    endforeach()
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
