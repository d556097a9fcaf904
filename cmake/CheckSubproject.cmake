# Script mode: configures, builds and runs the consumer project against this source tree.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/cmake/subproject-check -B ${BINARY} -G Ninja
                        -DCMAKE_BUILD_TYPE=Release -DTYCOON_SOURCE=${SOURCE}
                RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the consumer failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the consumer failed")
endif()
execute_process(COMMAND ${BINARY}/consumer RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the consumer failed")
endif()
