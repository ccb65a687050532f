# The optimised build lays its functions out in the order in which a start, a first sign-up and download, the main menu
# and a battle first call them (cmake/first_calls.order, made by `./dev layout`), so that the code that runs lies
# together and the pages of the rest are never read in; and functions that compile to the same code are kept once.
# A function that the list does not name, or names no more, goes after the listed ones, so a list that has fallen
# behind the code costs memory, never correctness.
# The program's relocations are packed, as most of them are of one kind, and were read in whole at every start.
# Only the programs whose start and memory count are laid out so (the game, the bench that runs it and the bench's
# floor); the tests and tools link without that work.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(TARVIL_LINK_ORDER ${PROJECT_SOURCE_DIR}/cmake/first_calls.order)
  add_compile_options(-ffunction-sections)
endif()

function(tarvil_lay_out target)
  if(TARVIL_LINK_ORDER)
    target_link_options(${target} PRIVATE -Wl,--icf=safe -Wl,--symbol-ordering-file=${TARVIL_LINK_ORDER}
                        -Wl,--no-warn-symbol-ordering -Wl,-z,pack-relative-relocs)
    # A new order of the functions is linked in.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TARVIL_LINK_ORDER})
  endif()
endfunction()

# A build that records that order: every function reports its first call to tools/layout/first_calls.cpp.
option(TARVIL_RECORD_CALLS "Record the order of the functions' first calls, for cmake/first_calls.order" OFF)
if(TARVIL_RECORD_CALLS)
  # Made before the option is added, so that the recorder itself is not recorded.
  add_library(first_calls STATIC ${PROJECT_SOURCE_DIR}/tools/layout/first_calls.cpp)
  target_link_libraries(first_calls PRIVATE ${CMAKE_DL_LIBS})
  add_compile_options(-fsanitize-coverage=func,trace-pc-guard)
  link_libraries(first_calls)
endif()
