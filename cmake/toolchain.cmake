set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  CCACHE_DEPEND=1 ${CCACHE})
endif()

add_compile_options(
  -Wall -Wextra -Werror
  # Records are filled by naming only the fields that matter, and the type registry stores their offsets.
  -Wno-missing-field-initializers -Wno-invalid-offsetof
  # The standard library's own stable sort trips this one.
  -Wno-deprecated-declarations
  -fcolor-diagnostics -pthread
  "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
add_link_options(-fuse-ld=lld-19 -Wl,--as-needed)

set(TARVIL_SANITIZERS "" CACHE STRING "Sanitizers to build with, comma-separated")
if(TARVIL_SANITIZERS)
  add_compile_options(-fsanitize=${TARVIL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TARVIL_SANITIZERS})
endif()

# Coverage for the fuzzers of tests/fuzz/, which only a build with ASan makes.
option(TARVIL_FUZZ "Build the fuzzers, and instrument everything for them" OFF)
if(TARVIL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
