# Derives BASE by CHANGES into OUT with DERIVE and fails unless OUT is
# EXPECTED, byte for byte.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DBASE=${BASE} -DCHANGES=${CHANGES} -DOUT=${OUT} -P ${DERIVE}
  RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the derivation failed:\n${error}")
endif()
file(READ ${OUT} derived)
file(READ ${EXPECTED} expected)
if(NOT derived STREQUAL expected)
  message(FATAL_ERROR "${OUT} differs from ${EXPECTED}:\n${derived}")
endif()
