# Compiler warnings for product code and tests.
#
#   -Wall -Wextra everywhere; GANTRY_WERROR makes every warning an error (CI
#   turns it on). Under clang the dangling-reference warnings (a braced list,
#   a view or a pointer kept past the life of what it refers to) are always
#   errors, whatever GANTRY_WERROR says.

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
endif()
