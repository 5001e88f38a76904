# Runs one end-to-end script through the runner. The script's expect lines
# check the state and the objects as it goes, and a failed one makes the
# runner exit with 2. Options for the runner come from the script's first line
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
file(STRINGS ${SCRIPT} expectations REGEX "^[ \t]*expect(Object)?[ \t]")
if(NOT expectations)
  message(FATAL_ERROR "${SCRIPT} checks nothing: it has no expect line")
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
