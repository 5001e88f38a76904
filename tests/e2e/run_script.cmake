# Runs one end-to-end script through the runner and compares what it prints
# with NAME.expected beside it. Options for the runner come from the
# script's first line when it reads "# args: ...".
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(args)
if(first MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND ${GROVEWARDEN} script ${SCRIPT} --data-dir ${WORK_DIR}/data ${args}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
file(WRITE ${WORK_DIR}/actual.txt "${out}")
set(expected_file ${dir}/${name}.expected)
file(READ ${expected_file} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the runner exited with ${status}:\n${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${expected_file}\n--- expected\n${expected}\n--- actual\n${out}\n--- stderr\n${err}")
endif()
