find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name IN ITEMS sdl2 SDL2_image SDL2_mixer glesv2 freetype2 icu-i18n icu-uc tinygltf bullet
                      libcurl openssl libzip sqlite3 yaml-cpp)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
  # Their feature macros would clash with the precompiled header.
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
  # Their feature macros would differ from those that the precompiled header was built with.
  set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS "")
endforeach()
find_library(SPDLOG spdlog REQUIRED)
