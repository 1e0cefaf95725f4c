# A grammar library: one bison grammar on the shared parser engine.
#
#   gantry_grammar_library(NAME <target> KEY <module key> TAG <tag> Y <grammar.y>
#                          [CHANGES <list>] [PREFIX <prefix>] [SOURCES ...] [DEPS ...])
#
# With CHANGES, the grammar is derived from Y at build time by that list of
# changes (GantryGrammarDerive.cmake) into <tag>.y beside the parser.
#
# The grammar is generated with the prefix <tag>_yy (or PREFIX, for a tag
# that does not start an identifier) and the token prefix T_
# (bison's yacc.c skeleton compiled as C++, LALR tables with default
# reductions, no lookahead correction); the source <KEY>.cpp of the calling
# folder holds the library's module (GANTRY_GRAMMAR_LIBRARY). The library
# exports only the six Parse_<tag>_DLL_* functions. Bison's XML report of the
# grammar, <tag>_grammar.xml, is written beside the parser; the global
# property GANTRY_GRAMMAR_REPORTS lists those of the shipped grammars as
# <tag>=<report> for the check of the grammars' keywords against their
# lexers'.
include_guard(GLOBAL)

find_package(BISON 3.8 REQUIRED)

function(gantry_grammar_library)
  cmake_parse_arguments(G "" "NAME;KEY;TAG;Y;CHANGES;PREFIX" "SOURCES;DEPS" ${ARGN})
  if(NOT G_PREFIX)
    set(G_PREFIX ${G_TAG}_yy)
  endif()
  foreach(arg NAME KEY TAG Y)
    if(NOT G_${arg})
      message(FATAL_ERROR "gantry_grammar_library: ${arg} is missing")
    endif()
  endforeach()
  # Found beside this file, so that any folder may make a grammar library.
  set(patch ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GantryGrammarPatch.cmake)
  get_filename_component(grammar ${G_Y} ABSOLUTE)
  if(G_CHANGES)
    set(derive ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GantryGrammarDerive.cmake)
    get_filename_component(changes ${G_CHANGES} ABSOLUTE)
    set(derived ${CMAKE_CURRENT_BINARY_DIR}/${G_TAG}.y)
    add_custom_command(OUTPUT ${derived}
      COMMAND ${CMAKE_COMMAND} -DBASE=${grammar} -DCHANGES=${changes} -DOUT=${derived} -P ${derive}
      DEPENDS ${grammar} ${changes} ${derive}
      COMMENT "Deriving the ${G_TAG} grammar"
      VERBATIM)
    set(grammar ${derived})
  endif()
  set(raw ${CMAKE_CURRENT_BINARY_DIR}/${G_TAG}_parser.generated.cpp)
  set(parser ${CMAKE_CURRENT_BINARY_DIR}/${G_TAG}_parser.cpp)
  set(report ${CMAKE_CURRENT_BINARY_DIR}/${G_TAG}_grammar.xml)
  add_custom_command(OUTPUT ${parser} ${report}
    COMMAND ${BISON_EXECUTABLE} -Wall
            -Dapi.prefix={${G_PREFIX}} -Dapi.token.prefix={T_}
            -Flr.type=lalr -Flr.default-reduction=most -Fparse.lac=none
            --xml=${report} -o ${raw} ${grammar}
    COMMAND ${CMAKE_COMMAND} -DIN=${raw} -DOUT=${parser} -P ${patch}
    DEPENDS ${grammar} ${patch}
    COMMENT "Generating the ${G_TAG} parser"
    VERBATIM)
  gantry_shared_library(NAME ${G_NAME}
    SOURCES ${parser} ${CMAKE_CURRENT_SOURCE_DIR}/${G_KEY}.cpp ${G_SOURCES}
    DEPS tokenkernel treekeeper ${G_DEPS}
    PRIVATE_DEPS grammar_runtime gantry_common errorhub winapi metacommand
  )
  # (Grammars that only tests use have no lexer of their own.)
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests(/|$)")
    set_property(GLOBAL APPEND PROPERTY GANTRY_GRAMMAR_REPORTS "${G_TAG}=${report}")
  endif()
endfunction()
