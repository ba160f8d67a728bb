# Shared build settings and the two helpers every folder uses.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Figures must match single-precision arithmetic to the digit: no contraction, no fast-math.
set(GORRAN_CXX_FLAGS -Wall -Wextra -ffp-contract=off -fno-fast-math)
# g++ 12 at -O2 reports bounds and overflow "errors" inside standard and nlohmann containers
# that are not there (known false positives); they would turn every such build red.
list(APPEND GORRAN_CXX_FLAGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
# Options structs are filled with designated initialisers that leave defaults out on purpose.
list(APPEND GORRAN_CXX_FLAGS -Wno-missing-field-initializers)
if(GORRAN_WERROR)
  list(APPEND GORRAN_CXX_FLAGS -Werror)
endif()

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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${GORRAN_CXX_FLAGS})
  target_compile_definitions(${name} PUBLIC JSON_DIAGNOSTICS=1
    GORRAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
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
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
