# Stages a distribution: the install tree, the files setupdesk reads beside
# itself, and the product file list.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DSOURCE_DIR=... -DPRODUCTLIST=... -P stage.cmake
foreach(var BUILD_DIR STAGE SOURCE_DIR PRODUCTLIST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "stage.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE})
# The build's install rules, run here so that this staging keeps its own
# manifest (the build folder's install_manifest.txt is shared by every run).
set(CMAKE_INSTALL_PREFIX ${STAGE})
set(CMAKE_INSTALL_MESSAGE NEVER)
include(${BUILD_DIR}/cmake_install.cmake)
set(manifest ${STAGE}.manifest)
string(REPLACE ";" "\n" content "${CMAKE_INSTALL_MANIFEST_FILES}")
file(WRITE ${manifest} "${content}\n")
file(COPY ${SOURCE_DIR}/disk1.id ${SOURCE_DIR}/license.txt ${SOURCE_DIR}/text.txt DESTINATION ${STAGE})
execute_process(COMMAND ${PRODUCTLIST} ${manifest} ${STAGE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the product file list could not be written")
endif()
