# `npm run build` installs all of these; scripts/lib/packages.js names their Debian packages.
find_package(tl-expected REQUIRED)
find_package(fmt REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED)

# Imports a library that ships no CMake package of its own.
function(zuph_import target header library)
  find_path(${library}_INCLUDE_DIR ${header} REQUIRED)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  add_library(${target} UNKNOWN IMPORTED)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${${library}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${${library}_INCLUDE_DIR})
endfunction()

zuph_import(RE2::RE2 re2/re2.h re2)
zuph_import(Clipper::Clipper polyclipping/clipper.hpp polyclipping)
