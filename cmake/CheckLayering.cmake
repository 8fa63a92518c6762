# cmake -DROOT=DIR -P CheckLayering.cmake : checks every #include in the source tree at DIR
# against the layers (README, "Architecture"), prints one line per include that breaks them,
# and fails if there is any.
#
#   engine/     includes only engine headers
#   backends/   includes only engine and backend headers; the only folder that may include SDL
#   testing/    the headless harness: engine headers and backends/headless only
#   the game    (app data competition batting screens bridge) includes only engine and game
#               headers
#   desktop/    includes anything but tests, and no SDL header
#   web/        the page's program: like desktop/ (whose frame drivers it shares)
#
# An include names a project header when its first folder is one of the project's top folders;
# SDL headers are <SDL*.h> and <SDL2/...>. Tests, benchmarks and tools are not layered.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=DIR -P CheckLayering.cmake")
endif()

set(game app data competition batting screens bridge)
set(project_folders engine backends testing ${game} desktop web tests)
set(may_engine engine)
set(may_backends engine backends)
set(may_testing engine backends testing)
set(may_desktop engine backends ${game} desktop)
set(may_web engine backends ${game} desktop web)
foreach(folder IN LISTS game)
  set(may_${folder} engine ${game})
endforeach()

set(faults)
foreach(layer engine backends testing ${game} desktop web)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ROOT}"
    "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.hpp" "${ROOT}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "^(SDL2/|SDL[^/]*\\.h$)")
        if(NOT layer STREQUAL "backends")
          list(APPEND faults "${file}: ${layer}/ includes ${header} (only backends use SDL)")
        endif()
      elseif(header MATCHES "^([^/]+)/")
        set(top "${CMAKE_MATCH_1}")
        if((top IN_LIST project_folders AND NOT top IN_LIST may_${layer})
            OR (layer STREQUAL "testing" AND top STREQUAL "backends"
                AND NOT header MATCHES "^backends/headless/"))
          list(APPEND faults "${file}: ${layer}/ includes ${header}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(SORT faults)
  list(LENGTH faults count)
  string(REPLACE ";" "\n" report "${faults}")
  message("${report}")
  message(FATAL_ERROR "${count} includes cross the layers")
endif()
message("layering holds")
