# Profile-guided optimisation of the game's program (GROVEWARDEN_PGO): the
# build first makes an instrumented copy of itself in pgo/training, lets it
# play a simulated session that writes down which branches and calls are
# hot, and then compiles everything with that profile. The game does the
# same work, to the bit (the optimiser only lays out and inlines the code
# differently); a simulated day runs about a fifth faster. Release builds
# with GCC only; it costs a second build of the program and about twenty
# seconds of play.
#
# Both builds name each profile by the object's path inside its own build
# folder (-fprofile-prefix-path), so that the training's profiles are found
# by the objects they describe. Sources changed since the profile was taken
# are compiled without it for the functions that no longer match.


if(NOT (CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"))
  if(GROVEWARDEN_PGO)
    message(WARNING "GROVEWARDEN_PGO needs a Release build with GCC; building without it")
  endif()
  return()
endif()

if(gw_pgo_profile_dir)
  # This is the training build: instrumented, writing to the parent's folder.
  add_compile_options(-fprofile-generate -fprofile-update=single
                      "-fprofile-dir=${gw_pgo_profile_dir}"
                      "-fprofile-prefix-path=${PROJECT_BINARY_DIR}")
  add_link_options(-fprofile-generate)
  return()
endif()

if(NOT GROVEWARDEN_PGO)
  return()
endif()

set(gw_pgo_root ${PROJECT_BINARY_DIR}/pgo)
# The outer build's job count does not reach a build started from one of its
# steps, so the training build takes the machine's cores itself.
cmake_host_system_information(RESULT gw_pgo_jobs QUERY NUMBER_OF_LOGICAL_CORES)
set(gw_pgo_profile ${gw_pgo_root}/profile)
add_custom_command(
  OUTPUT ${gw_pgo_root}/profile.stamp
  COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${gw_pgo_root}/training
          -DCMAKE_BUILD_TYPE=Release -DGROVEWARDEN_PGO=OFF
          -DGROVEWARDEN_WINDOW=${GROVEWARDEN_WINDOW} -DGROVEWARDEN_LTO=${GROVEWARDEN_LTO}
          "-Dgw_pgo_profile_dir=${gw_pgo_profile}"
  COMMAND ${CMAKE_COMMAND} --build ${gw_pgo_root}/training --target grovewarden
          --parallel ${gw_pgo_jobs}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${gw_pgo_profile}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=${gw_pgo_root}/training/grovewarden
          -DOUT=${gw_pgo_root}/session -DPROFILE=${gw_pgo_profile}
          -P ${PROJECT_SOURCE_DIR}/cmake/ProfileTraining.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${gw_pgo_root}/profile.stamp
  COMMENT "Profiling the game: an instrumented build plays a simulated session"
  VERBATIM)
add_custom_target(gw_pgo_profile DEPENDS ${gw_pgo_root}/profile.stamp)

add_compile_options(-fprofile-use -fprofile-correction -Wno-missing-profile
                    -Wno-coverage-mismatch "-fprofile-dir=${gw_pgo_profile}"
                    "-fprofile-prefix-path=${PROJECT_BINARY_DIR}")
