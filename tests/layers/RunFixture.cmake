# cmake -DFIXTURE=dir -DROOT=source-tree -DBUILD=dir [-DPLANT=name -DEXPECT=regex]
#       -P RunFixture.cmake
# Configures and builds the layer fixture with the planted files. Without a plant the build
# must succeed; with one it must fail, and its output must match EXPECT, so that it failed for
# the reason the plant is there for.
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BUILD} -DVELMORA_ROOT=${ROOT} -DPLANT=${PLANT}
                RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fixture did not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE built OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
file(REMOVE_RECURSE ${BUILD})
if(NOT PLANT AND NOT built EQUAL 0)
  message(FATAL_ERROR "the fixture without a plant did not build:\n${output}")
elseif(PLANT AND built EQUAL 0)
  message(FATAL_ERROR "the fixture with ${PLANT} built")
elseif(PLANT AND NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "the fixture with ${PLANT} failed, but not with \"${EXPECT}\":\n${output}")
endif()
