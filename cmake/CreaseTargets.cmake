# Shared helpers so each folder's CMakeLists stays a few lines long.

# crease_library(NAME DIRS dir... [EXCLUDE regex] [LINK target...]) : a static library of every
# .cpp under the folders.
#
# A library exports only the folders it is built from (each one linked into
# build/include/NAME/ under its own path), so a header can be reached only through a library
# that is linked: the engine cannot include the game or a backend, nor the game a backend.
# cmake/CheckLayering.cmake checks what the linker cannot see, such as SDL headers.
function(crease_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;LINK" ${ARGN})
  set(sources)
  set(exported "${CMAKE_BINARY_DIR}/include/${name}")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
    get_filename_component(parent "${exported}/${dir}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${exported}/${dir}" SYMBOLIC)
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    message(FATAL_ERROR "${name}: no .cpp files under ${ARG_DIRS}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${exported}")
  target_compile_options(${name} PRIVATE ${CREASE_WARNINGS})
  target_compile_definitions(${name} PUBLIC CREASE_RESOURCE_DIR="${CREASE_RESOURCE_DIR}")
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
endfunction()
