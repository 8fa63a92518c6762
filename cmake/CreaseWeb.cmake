# The browser build, configured by scripts/web with emscripten's toolchain. pugixml has no
# WebAssembly library to link, so its source (CREASE_PUGIXML_SOURCE, fetched by scripts/web)
# is compiled here under the name the engine links against.
set(CREASE_PUGIXML_SOURCE "" CACHE PATH "Folder holding pugixml.cpp and pugixml.hpp")
if(NOT EXISTS "${CREASE_PUGIXML_SOURCE}/pugixml.cpp")
  message(FATAL_ERROR "CREASE_PUGIXML_SOURCE must name pugixml's src/ folder (scripts/web fetches it)")
endif()
# The skeleton reader catches the JSON library's exceptions: WebAssembly's own exception
# handling keeps that working.
add_compile_options(-fwasm-exceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/LibraryGaps.h")
add_link_options(-fwasm-exceptions)

# Header-only libraries come from the build machine's /usr/include, one folder each (the rest
# of /usr/include is the machine's own C library and must stay out).
foreach(lib nlohmann stb)
  if(NOT EXISTS "/usr/include/${lib}")
    message(FATAL_ERROR "/usr/include/${lib} is missing (scripts/web installs it)")
  endif()
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/third_party")
  file(CREATE_LINK "/usr/include/${lib}" "${CMAKE_BINARY_DIR}/third_party/${lib}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${CMAKE_BINARY_DIR}/third_party")

add_library(crease_pugixml STATIC "${CREASE_PUGIXML_SOURCE}/pugixml.cpp")
target_include_directories(crease_pugixml SYSTEM PUBLIC "${CREASE_PUGIXML_SOURCE}")
add_library(PkgConfig::PUGIXML ALIAS crease_pugixml)
add_library(crease_nlohmann_json INTERFACE)
add_library(nlohmann_json::nlohmann_json ALIAS crease_nlohmann_json)

# The browser's clang holds the code warning-free as the native compilers do: a warning stops
# the page's build.
set(CREASE_WARNINGS -Wall -Wextra -Werror)

# No window toolkit, no JVM: the page is the platform.
set(CREASE_WITH_SDL OFF)
set(CREASE_WITH_JNI OFF)

add_subdirectory(engine)
add_subdirectory(backends)
add_subdirectory(game)
add_subdirectory(web)
