# cmake -DCHECK=CheckFormat.cmake -DCLANG_FORMAT=PROGRAM -DSTYLE=.clang-format -DTREE=DIR
#   -P ExpectReport.cmake : makes a small tree in DIR and passes only if the check fails naming
# just its unformatted source, formats that source when asked, and then passes.
file(REMOVE_RECURSE "${TREE}")
file(COPY "${STYLE}" DESTINATION "${TREE}")
file(WRITE "${TREE}/engine/Tidy.h" "#pragma once\n\ninline int twice(int x) { return 2 * x; }\n")
set(messy "int  half( int x ){return x/2;}\n")
file(WRITE "${TREE}/game/Messy.cpp" "${messy}")
# A build tree's own sources are not the project's.
file(WRITE "${TREE}/out/CMakeCache.txt" "")
file(WRITE "${TREE}/out/Generated.cpp" "${messy}")

# Runs the check (extra arguments go to it) and fails unless it passes or fails as `outcome`
# says and its report, with runs of spaces and line breaks as one space, holds `expected`.
function(run_check outcome expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${TREE} -DCLANG_FORMAT=${CLANG_FORMAT} ${ARGN} -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  string(REGEX REPLACE "[ \n]+" " " flat "${report}")
  string(FIND "${flat}" "${expected}" at)
  if(status EQUAL 0)
    set(got pass)
  else()
    set(got fail)
  endif()
  if(at EQUAL -1 OR NOT got STREQUAL outcome)
    message("the format check ${ARGN} (status ${status}) reported:\n${report}")
    message(FATAL_ERROR "expected it to ${outcome} with: ${expected}")
  endif()
endfunction()

run_check(fail "not formatted as .clang-format says: game/Messy.cpp CMake Error")
run_check(fail "1 of 2 files are not formatted: run scripts/format")
run_check(pass "formatted 1 of 2 files: game/Messy.cpp" -DFIX=ON)
run_check(pass "all 2 files are formatted")
file(READ "${TREE}/game/Messy.cpp" fixed)
file(READ "${TREE}/out/Generated.cpp" generated)
if(NOT fixed STREQUAL "int half(int x) { return x / 2; }\n" OR NOT generated STREQUAL "${messy}")
  message(FATAL_ERROR "formatting left game/Messy.cpp as:\n${fixed}\nand out/Generated.cpp as:\n${generated}")
endif()
