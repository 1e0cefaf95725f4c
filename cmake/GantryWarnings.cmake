# Compiler warnings for product code and tests.
#
#   -Wall -Wextra everywhere; GANTRY_WERROR makes every warning an error (CI
#   turns it on). Under clang the dangling-reference warnings (a braced list,
#   a view or a pointer kept past the life of what it refers to) are always
#   errors, whatever GANTRY_WERROR says, and -Wshorten-64-to-32 reports a
#   64-bit size or offset (qsizetype, size_t) put into an int unconverted.
#   Product code is also built with -Wshadow: every target made outside a
#   tests/ folder (the tests are not held to it yet).

option(GANTRY_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra)
if(GANTRY_WERROR)
  add_compile_options(-Werror)
  # gcc 12 reports overlapping copies inside std::string's assignment from a
  # C string in optimised builds where there are none (gcc bugs 105329,
  # 105651); that one stays a warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-error=restrict)
  endif()
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  include(CheckCXXCompilerFlag)
  foreach(warning dangling dangling-gsl dangling-field dangling-initializer-list return-stack-address)
    string(MAKE_C_IDENTIFIER "GANTRY_CXX_HAS_W${warning}" known)
    check_cxx_compiler_flag(-W${warning} ${known})
    if(${known})
      add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-W${warning}> $<$<COMPILE_LANGUAGE:CXX>:-Werror=${warning}>)
    endif()
  endforeach()
  add_compile_options(-Wshorten-64-to-32)
endif()

# Adds -Wshadow to the targets of `dir` and of the folders under it, but for
# those made in a tests/ folder.
function(gantry_shadow_warnings_for_product_code dir)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
  if(NOT folder MATCHES "(^|/)tests(/|$)")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${target} PRIVATE -Wshadow)
      endif()
    endforeach()
  endif()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    gantry_shadow_warnings_for_product_code(${subfolder})
  endforeach()
endfunction()
# Once every folder has made its targets, at the end of the top CMakeLists.txt.
cmake_language(DEFER CALL gantry_shadow_warnings_for_product_code ${PROJECT_SOURCE_DIR})
