# Sources are found by folder, so a new file needs no edit here.

include(GoogleTest)

add_custom_target(programs)
add_custom_target(threaded_tests)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

function(tarvil_common_settings target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${target} PRIVATE FMT_SHARED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
endfunction()

# One precompiled header of the standard library for all code, and one with GoogleTest added for the tests.
function(tarvil_precompile target)
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  tarvil_common_settings(${target})
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARGN})
endfunction()
tarvil_precompile(precompiled)
tarvil_precompile(precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

function(tarvil_glob variable folder)
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# tarvil_library(name FOLDER folder [EXCEPT regex] [LINK libraries...] [PRECOMPILED target])
# Every .cpp under the folder, but for main.cpp. All of its objects are linked, because types register themselves.
function(tarvil_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCEPT;PRECOMPILED" "LINK")
  tarvil_glob(sources ${arg_FOLDER})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  if(NOT arg_PRECOMPILED)
    set(arg_PRECOMPILED precompiled)
  endif()

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${arg_LINK})
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    tarvil_common_settings(${name}_objects)
    target_precompile_headers(${name}_objects REUSE_FROM ${arg_PRECOMPILED})
    target_link_libraries(${name}_objects PRIVATE ${arg_LINK})
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    add_dependencies(${name} ${name}_objects)
  endif()
endfunction()

# tarvil_program(name MAIN file LINK libraries...)
function(tarvil_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN" "LINK")
  add_executable(${name} ${arg_MAIN})
  tarvil_common_settings(${name})
  target_precompile_headers(${name} REUSE_FROM precompiled)
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  add_dependencies(programs ${name})
endfunction()

# tarvil_tests(folder LINK libraries... [NEEDS targets...] [THREADED] [REAL_TIME])
# Makes <folder>_tests. Each test runs in a process of its own; THREADED ones also run under TSan.
# REAL_TIME ones run against the clock, with a server and a software rasteriser, so each is given several cores.
function(tarvil_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED;REAL_TIME" "" "LINK;NEEDS")
  tarvil_glob(sources ${folder})
  if(NOT sources)
    return()
  endif()

  set(name ${folder}_tests)
  add_executable(${name} ${sources})
  tarvil_common_settings(${name})
  target_precompile_headers(${name} REUSE_FROM precompiled_tests)
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock_main)
  # What the tests need when they run is made beside them, not before them, so that their build waits for none of it:
  # by `all`, and for the threaded ones by `threaded_tests`.
  set(label ${folder})
  if(arg_THREADED)
    set(label ${folder}_threaded)
    add_dependencies(threaded_tests ${name} ${arg_NEEDS})
  endif()
  set(cores 1)
  if(arg_REAL_TIME)
    set(cores 2)
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${label} PROCESSORS ${cores})
endfunction()

function(tarvil_add_subdirectories folder)
  file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH directory)
    add_subdirectory(${directory})
  endforeach()
endfunction()
