# Shared build settings and the two helpers every folder uses.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Figures must match single-precision arithmetic to the digit: no contraction, no fast-math.
set(GORRAN_CXX_FLAGS -Wall -Wextra -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 at -O2 reports bounds and overflow "errors" inside standard and nlohmann containers
  # that are not there (known false positives); they would turn every such build red. clang has
  # no stringop warnings and its bounds warning has no such false positives, so it keeps it.
  list(APPEND GORRAN_CXX_FLAGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
# Options structs are filled with designated initialisers that leave defaults out on purpose.
list(APPEND GORRAN_CXX_FLAGS -Wno-missing-field-initializers)
if(GORRAN_WERROR)
  list(APPEND GORRAN_CXX_FLAGS -Werror)
endif()

# The sanitizer build: every object, ours and the tests', is instrumented, and the first report
# ends the process, so that a fault fails its test instead of scrolling past in the log.
if(GORRAN_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(GORRAN_FUZZ)
    # The fuzz build: every object carries libFuzzer's coverage too. UBSan's "function" check
    # goes: with coverage on, clang 14 cannot emit it for the routines' coroutines.
    list(APPEND sanitize_flags -fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
endif()

# GORRAN_SOURCE_DIR, for runs from the build tree, comes from a generated header
# (#include "SourceDir.h") rather than the compile line, which stays the same in every checkout.
set(GORRAN_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SourceDir.h.in ${GORRAN_GENERATED_DIR}/SourceDir.h @ONLY)

# One library per top-level folder: every .cpp below the folder belongs to it. It links the
# libraries its row of the layer table names; DEPS are libraries from outside the game.
function(gorran_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code has not landed yet still links.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${GORRAN_GENERATED_DIR})
  target_compile_options(${name} PRIVATE ${GORRAN_CXX_FLAGS})
  target_compile_definitions(${name} PUBLIC JSON_DIAGNOSTICS=1)
  gorran_link_layers(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test binary per area: tests/<area>/*_test.cpp, each test registered with ctest. It links
# what the area's row of the layer table names; DEPS are libraries from outside the game.
function(gorran_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${area}_tests)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${GORRAN_CXX_FLAGS})
  # gtest last: the other two need it.
  gorran_link_layers(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main GTest::gtest)
  # Every table-driven row is named (tests/support/CaseName.h), so ctest takes gtest's names as
  # they are instead of appending a dump of the row.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 120)
endfunction()
