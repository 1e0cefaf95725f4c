# Helpers that every module's CMakeLists.txt uses.
#
#   gantry_shared_library(NAME <target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
#       A shared library with hidden visibility; its headers are found as
#       "<folder>/<header>.h" from platform/ and libs/; installed into lib/.
#   gantry_static_library(NAME <target> SOURCES ... [DEPS ...])
#       Position-independent static code linked into other targets.
#   gantry_tests(LABEL <module> [NAME <target>] SOURCES ... [DEPS ...] [GUI]
#                [EXTRA_LABELS ...])
#       One GoogleTest executable "<module>_tests" (or <target>); every test
#       in it is registered with CTest under the label <module> (and "gui"
#       when GUI, and the extra labels). Every test program links
#       gantry_test_support (tests/support).

# The release number of the project, as "3.6", for every target.
configure_file(${CMAKE_CURRENT_LIST_DIR}/gantry_version.h.in ${PROJECT_BINARY_DIR}/generated/gantry_version.h @ONLY)

set(GANTRY_INCLUDE_ROOTS ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/libs ${PROJECT_SOURCE_DIR}
    ${PROJECT_BINARY_DIR}/generated)

function(gantry_shared_library)
  cmake_parse_arguments(G "" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${G_NAME} SHARED ${G_SOURCES})
  target_include_directories(${G_NAME} PUBLIC ${GANTRY_INCLUDE_ROOTS})
  target_link_libraries(${G_NAME} PUBLIC ${G_DEPS} PRIVATE ${G_PRIVATE_DEPS})
  # A library's functions are exported only through GANTRY_EXPORT.
  string(TOUPPER ${G_NAME} upper)
  target_compile_definitions(${G_NAME} PRIVATE GANTRY_BUILDING_${upper}=1)
  # (Not under the fuzz and thread-sanitizer builds: clang's sanitizer and
  # coverage runtimes are linked into the programs, and the libraries find
  # them there at load.)
  if(NOT GANTRY_FUZZ AND NOT GANTRY_TSAN)
    target_link_options(${G_NAME} PRIVATE -Wl,--no-undefined)
  endif()
  # Shipped, unless only tests load it (it is made under a tests/ folder).
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests(/|$)")
    install(TARGETS ${G_NAME} LIBRARY DESTINATION lib)
    set_property(GLOBAL APPEND PROPERTY GANTRY_SHIPPED_TARGETS ${G_NAME})
  endif()
endfunction()

function(gantry_static_library)
  cmake_parse_arguments(G "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${G_NAME} STATIC ${G_SOURCES})
  target_include_directories(${G_NAME} PUBLIC ${GANTRY_INCLUDE_ROOTS})
  target_link_libraries(${G_NAME} PUBLIC ${G_DEPS})
endfunction()

function(gantry_tests)
  cmake_parse_arguments(G "GUI" "LABEL;NAME" "SOURCES;DEPS;EXTRA_LABELS" ${ARGN})
  if(NOT G_NAME)
    set(G_NAME ${G_LABEL}_tests)
  endif()
  add_executable(${G_NAME} ${G_SOURCES})
  target_include_directories(${G_NAME} PRIVATE ${GANTRY_INCLUDE_ROOTS} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${G_NAME} PRIVATE ${G_DEPS} gantry_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests export their own callbacks so that the libraries can bind them by name.
  set_target_properties(${G_NAME} PROPERTIES ENABLE_EXPORTS ON)
  set(env "")
  if(G_GUI)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${G_NAME}
    TEST_PREFIX "${G_LABEL}."
    TEST_LIST ${G_NAME}_list
    PROPERTIES LABELS "${G_LABEL}" ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)
  set(labels ${G_LABEL} ${G_EXTRA_LABELS})
  if(G_GUI)
    list(APPEND labels gui)
  endif()
  list(LENGTH labels label_count)
  if(label_count GREATER 1)
    # gtest_discover_tests flattens a list of labels, so tests with more than
    # one get them from a script that ctest runs after the discovered tests.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${G_NAME}_labels.cmake)
    file(WRITE ${script}
      "foreach(t IN LISTS ${G_NAME}_list)\n"
      "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

# Link feature for a library that a program binds by name only (no symbol
# of it referenced): kept on the link line although --as-needed would drop
# it, so that it loads and registers itself with the program.
#   target_link_libraries(<t> PUBLIC "$<LINK_LIBRARY:GANTRY_KEEP_LOADED,<lib>>")
set(CMAKE_LINK_LIBRARY_USING_GANTRY_KEEP_LOADED
    "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_GANTRY_KEEP_LOADED_SUPPORTED TRUE)
