# Stages a distribution: the install tree, the files setupdesk reads beside
# itself, and the product file list.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DSOURCE_DIR=... -DPRODUCTLIST=... -P stage.cmake
foreach(var BUILD_DIR STAGE SOURCE_DIR PRODUCTLIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "stage.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing into ${STAGE} failed")
endif()
file(COPY ${SOURCE_DIR}/disk1.id ${SOURCE_DIR}/license.txt ${SOURCE_DIR}/text.txt DESTINATION ${STAGE})
execute_process(COMMAND ${PRODUCTLIST} ${BUILD_DIR}/install_manifest.txt ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the product file list could not be written")
endif()
