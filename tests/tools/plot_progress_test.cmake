# Runs tools/plot_progress.py on the small run in plot_progress/. It must draw a
# 1200x700 PNG with the same bytes on a second run, and turn down each broken
# copy of the run below with status 1 and a message naming the file and line.
set(fixture ${CMAKE_CURRENT_LIST_DIR}/plot_progress)
file(REMOVE_RECURSE ${WORK_DIR})

function(plot dir)
  execute_process(COMMAND ${PYTHON} ${SCRIPT} ${dir}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  set(status ${status} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(copy_fixture dir)
  file(MAKE_DIRECTORY ${dir})
  file(GLOB files ${fixture}/*)
  file(COPY ${files} DESTINATION ${dir})
endfunction()

# The good run.
set(good ${WORK_DIR}/good)
copy_fixture(${good})
plot(${good})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the good run was refused with status ${status}:\n${err}")
endif()
file(READ ${good}/progress.png head LIMIT 24 HEX)
# The signature, then the header chunk's width and height.
if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452000004b0000002bc$")
  message(FATAL_ERROR "progress.png is no 1200x700 PNG; it starts ${head}")
endif()
file(SHA256 ${good}/progress.png first)
plot(${good})
file(SHA256 ${good}/progress.png second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "a second run on the same input gave other PNG bytes")
endif()

# A copy of the run with OLD replaced by NEW in FILE (or FILE removed when NEW
# is REMOVE) must fail with status 1 and a message matching EXPECTED.
function(expect_refused name file old new expected)
  set(dir ${WORK_DIR}/${name})
  copy_fixture(${dir})
  if(new STREQUAL "REMOVE")
    file(REMOVE ${dir}/${file})
  else()
    file(READ ${dir}/${file} text)
    string(FIND "${text}" "${old}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the fixture's ${file} no longer holds '${old}'")
    endif()
    string(REPLACE "${old}" "${new}" text "${text}")
    file(WRITE ${dir}/${file} "${text}")
  endif()
  plot(${dir})
  if(NOT status EQUAL 1 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "${name}: expected status 1 and a message matching '${expected}', "
                        "got status ${status}:\n${err}")
  endif()
  if(EXISTS ${dir}/progress.png)
    message(FATAL_ERROR "${name}: a picture was drawn from a broken run")
  endif()
endfunction()

expect_refused(souls_not_a_number timeline.csv "3,2.6e+05," "3,lots," "timeline.csv:4: souls is 'lots'")
expect_refused(minute_goes_back timeline.csv "\n7," "\n5," "timeline.csv:8: minute 5 does not follow minute 6")
expect_refused(count_not_whole timeline.csv ",12,1,0\n7," ",12.5,1,0\n7," "timeline.csv:7: purchases is '12.5'")
expect_refused(header_lacks_column timeline.csv ",highestStage," ",highest," "timeline.csv:1: the header lacks highestStage")
expect_refused(event_unknown events.csv "100,unlock," "100,unlocked," "events.csv:5: unknown event 'unlocked'")
expect_refused(event_short_row events.csv "400,equip,Bone Sword" "400,equip" "events.csv:11: 2 fields, the header has 3")
expect_refused(events_missing events.csv "" REMOVE "events.csv: cannot be read")
