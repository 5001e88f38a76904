# Plays the session the profile of GROVEWARDEN_PGO is taken from:
#   cmake -DPROGRAM=... -DOUT=... -DPROFILE=... -P ProfileTraining.cmake
# Eight hours of play from a new game cover the tutorial, the climb to the
# stage wall and the many runs after it, in the shares a long simulation
# has them (a profile of three hours made a day a twentieth slower). The chart it draws afterwards needs Python
# packages a build does not, so only the profile is checked.
execute_process(
  COMMAND ${PROGRAM} simulate --hours 8 --seed 1 --out ${OUT} --quiet
  RESULT_VARIABLE result)
file(GLOB profiles ${PROFILE}/*.gcda)
if(NOT profiles)
  message(FATAL_ERROR "the profiling session wrote no profile to ${PROFILE} (exit status ${result})")
endif()
if(NOT EXISTS ${OUT}/summary.json)
  message(FATAL_ERROR "the profiling session did not finish (exit status ${result})")
endif()
