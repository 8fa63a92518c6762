# cmake -DCHECK=CheckLayering.cmake -DROOT=DIR -DDATABASE=FILE -DEXPECTED=FILE -P ExpectReport.cmake :
# runs the layering check on a tree that breaks the layers, with the compile database FILE (its
# @ROOT@ standing for DIR, written beside the working directory), and passes only if the check
# fails and names exactly the includes listed in EXPECTED.
configure_file("${DATABASE}" compile_commands.json @ONLY)
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${ROOT}
  -DCOMPILE_COMMANDS=${CMAKE_CURRENT_BINARY_DIR}/compile_commands.json -P "${CHECK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
file(READ "${EXPECTED}" expected)
string(FIND "${report}" "${expected}" at)
if(status EQUAL 0 OR NOT at EQUAL 0)
  message("the layering check (status ${status}) reported:\n${report}\nexpected it to fail with:\n${expected}")
  message(FATAL_ERROR "the layering check did not report what the broken tree breaks")
endif()
