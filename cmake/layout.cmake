# The optimised build lays its functions out in the order in which a start, a first sign-up and download, the main menu
# and a battle first call them (cmake/first_calls.order, made by `./dev layout`), so that the code that runs lies
# together and the pages of the rest are never read in; and functions that compile to the same code are kept once.
# A function that the list does not name, or names no more, goes after the listed ones, so a list that has fallen
# behind the code costs memory, never correctness.
# The program's relocations are packed, as most of them are of one kind, and were read in whole at every start.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(TARVIL_LINK_ORDER ${PROJECT_SOURCE_DIR}/cmake/first_calls.order)
  add_compile_options(-ffunction-sections)
  add_link_options(-Wl,--icf=safe -Wl,--symbol-ordering-file=${TARVIL_LINK_ORDER} -Wl,--no-warn-symbol-ordering
                   -Wl,-z,pack-relative-relocs)
endif()

# A build that records that order: every function reports its first call to tools/layout/first_calls.cpp.
option(TARVIL_RECORD_CALLS "Record the order of the functions' first calls, for cmake/first_calls.order" OFF)
if(TARVIL_RECORD_CALLS)
  # Made before the option is added, so that the recorder itself is not recorded.
  add_library(first_calls STATIC ${PROJECT_SOURCE_DIR}/tools/layout/first_calls.cpp)
  target_link_libraries(first_calls PRIVATE ${CMAKE_DL_LIBS})
  add_compile_options(-fsanitize-coverage=func,trace-pc-guard)
  link_libraries(first_calls)
endif()
