# Runs one end-to-end script through the runner. The script's expect lines
# check the state as it goes, and a failed one makes the runner exit with 2;
# when NAME.expected lies beside the script, what the script prints must
# also equal it. Options for the runner come from the script's first line
# when it reads "# args: ...".
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(args)
if(first MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
set(expected_file ${dir}/${name}.expected)
file(STRINGS ${SCRIPT} expectations REGEX "^[ \t]*expect[ \t]")
if(NOT expectations AND NOT EXISTS ${expected_file})
  message(FATAL_ERROR "${SCRIPT} checks nothing: it has no expect line and no ${name}.expected")
endif()
execute_process(
  COMMAND ${GROVEWARDEN} script ${SCRIPT} --data-dir ${WORK_DIR}/data ${args}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
file(WRITE ${WORK_DIR}/actual.txt "${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the runner exited with ${status}:\n${err}")
endif()
if(EXISTS ${expected_file})
  file(READ ${expected_file} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output differs from ${expected_file}\n--- expected\n${expected}\n--- actual\n${out}\n--- stderr\n${err}")
  endif()
endif()
