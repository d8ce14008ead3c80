# Install-time half of velkin_windows_deploy (see VelkinWindowsDeploy.cmake). Runs inside
# `cmake --install` with qt_dir, search_dirs, qml_roots, scanner, CMAKE_OBJDUMP and strip set.
cmake_policy(VERSION 3.25)
set(prefix "${CMAKE_INSTALL_PREFIX}")
message(STATUS "Deploying Qt for Windows into ${prefix}")

# 1. QML modules: what the views import, with the modules those import in turn.
set(scan_args)
foreach(root IN LISTS qml_roots)
  list(APPEND scan_args -rootPath "${root}")
endforeach()
execute_process(COMMAND "${scanner}" ${scan_args} -importPath "${qt_dir}/qml"
                OUTPUT_VARIABLE imports RESULT_VARIABLE scanned COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${imports}")
set(qml_libraries)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
  if(no_path OR NOT path MATCHES "^${qt_dir}/qml/")
    continue()  # the product's own modules are compiled into the application library
  endif()
  file(RELATIVE_PATH module "${qt_dir}/qml" "${path}")
  # The module's own files only: each sub-module that is imported is listed by itself.
  file(GLOB files LIST_DIRECTORIES false "${path}/*")
  list(FILTER files EXCLUDE REGEX "\\.(qmltypes|a|prl|cmake|debug)$")
  file(INSTALL ${files} DESTINATION "${prefix}/qml/${module}")
  list(FILTER files INCLUDE REGEX "\\.dll$")
  foreach(library IN LISTS files)
    get_filename_component(name "${library}" NAME)
    list(APPEND qml_libraries "${prefix}/qml/${module}/${name}")
  endforeach()
endforeach()

# 2. Qt's plugins: the Windows platform and SVG images.
file(INSTALL "${qt_dir}/plugins/platforms/qwindows.dll" DESTINATION "${prefix}/plugins/platforms")
file(INSTALL "${qt_dir}/plugins/imageformats/qsvg.dll" DESTINATION "${prefix}/plugins/imageformats")

# 3. Every DLL that the product, the QML modules and the plugins import from Qt or the MinGW
#    runtime, and those that these import in turn. Names are matched without regard to case, as
#    Windows does; Windows' own DLLs are in none of the search folders and are left out.
set(available)
foreach(dir IN LISTS search_dirs)
  file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" key)
    if(NOT DEFINED "found_${key}")
      set("found_${key}" "${dll}")
    endif()
  endforeach()
endforeach()
file(GLOB pending "${prefix}/*.exe" "${prefix}/*.dll" "${prefix}/data/*.so")
list(APPEND pending ${qml_libraries} "${prefix}/plugins/platforms/qwindows.dll"
                    "${prefix}/plugins/imageformats/qsvg.dll")
set(seen)
while(pending)
  list(POP_FRONT pending binary)
  execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE headers
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" names "${headers}")
  foreach(entry IN LISTS names)
    string(REGEX REPLACE "^DLL Name: " "" name "${entry}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen OR NOT DEFINED "found_${key}")
      continue()
    endif()
    list(APPEND seen "${key}")
    if(NOT EXISTS "${prefix}/${name}")
      file(INSTALL "${found_${key}}" DESTINATION "${prefix}")
    endif()
    list(APPEND pending "${prefix}/${name}")
  endforeach()
endwhile()

# 4. Where Qt finds its plugins and QML modules: beside the program, not where Qt was built.
file(WRITE "${prefix}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nQmlImports = qml\n")

# 5. Symbols are of no use to a user: strip every program and library in the folder.
file(GLOB_RECURSE binaries "${prefix}/*.dll" "${prefix}/*.exe" "${prefix}/data/*.so")
execute_process(COMMAND "${strip}" --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
