# cmake -DROOT=DIR -DCLANG_FORMAT=PROGRAM [-DFIX=ON] -P CheckFormat.cmake : checks that every
# C++ source under DIR reads as DIR/.clang-format formats it, names each file that does not and
# fails if there is any. With FIX=ON it formats those files in place instead (scripts/format).
#
# The sources are the .h, .hpp and .cpp files of DIR's folders, leaving out build trees (any
# top folder holding a CMakeCache.txt), hidden folders and node_modules.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT CLANG_FORMAT)
  message(FATAL_ERROR "usage: cmake -DROOT=DIR -DCLANG_FORMAT=PROGRAM [-DFIX=ON] -P CheckFormat.cmake")
endif()
if(NOT EXISTS "${ROOT}/.clang-format")
  message(FATAL_ERROR "${ROOT} has no .clang-format")
endif()

# Another major version lays out some code differently, so it would find faults in a tree
# that is formatted.
set(wanted_major 14)
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "clang-format version ([0-9]+)")
  message(FATAL_ERROR "${CLANG_FORMAT} --version does not name a clang-format version")
endif()
set(major "${CMAKE_MATCH_1}")
if(NOT major EQUAL wanted_major)
  message(FATAL_ERROR "${CLANG_FORMAT} is clang-format ${major}; the tree is formatted with "
    "clang-format ${wanted_major} (Debian's clang-format package, scripts/deps). Point CREASE_CLANG_FORMAT "
    "(or CLANG_FORMAT for scripts/format) at clang-format-${wanted_major}, or configure with "
    "-DCREASE_CHECK_FORMAT=OFF to leave the check out.")
endif()

set(files)
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
foreach(top IN LISTS tops)
  if(top MATCHES "^\\.")
    continue()
  elseif(IS_DIRECTORY "${ROOT}/${top}")
    if(EXISTS "${ROOT}/${top}/CMakeCache.txt")
      continue()
    endif()
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${ROOT}"
      "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp" "${ROOT}/${top}/*.cpp")
    list(FILTER found EXCLUDE REGEX "(^|/)(node_modules|\\.[^/]*)/")
    list(APPEND files ${found})
  elseif(top MATCHES "\\.(h|hpp|cpp)$")
    list(APPEND files "${top}")
  endif()
endforeach()
if(NOT files)
  message(FATAL_ERROR "no C++ sources under ${ROOT}")
endif()
list(SORT files)

# --dry-run reports every place that would change as "file:line:column: error: ...".
execute_process(COMMAND "${CLANG_FORMAT}" --style=file --dry-run --Werror ${files}
  WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" places "${out}")
set(unformatted)
foreach(place IN LISTS places)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${place}")
  list(APPEND unformatted "${file}")
endforeach()
list(REMOVE_DUPLICATES unformatted)
if(NOT status EQUAL 0 AND NOT unformatted)
  message(FATAL_ERROR "${CLANG_FORMAT} failed (status ${status}):\n${out}")
endif()

list(LENGTH files total)
list(LENGTH unformatted count)
if(FIX)
  if(unformatted)
    execute_process(COMMAND "${CLANG_FORMAT}" --style=file -i ${unformatted}
      WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${CLANG_FORMAT} -i failed (status ${status})")
    endif()
    string(REPLACE ";" "\n  " report "${unformatted}")
    message("formatted ${count} of ${total} files:\n  ${report}")
  else()
    message("all ${total} files were formatted already")
  endif()
elseif(unformatted)
  string(REPLACE ";" "\n  " report "${unformatted}")
  message("not formatted as .clang-format says:\n  ${report}")
  message(FATAL_ERROR "${count} of ${total} files are not formatted: run scripts/format to format them in place")
else()
  message("all ${total} files are formatted")
endif()
