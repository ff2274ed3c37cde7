# Language level, warnings, sanitizers, and what keeps the build fast.
option(PATIENCE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ENABLE_EXPORTS ON) # gives stack traces their function names

# Option structs are filled with designated initialisers that leave most members out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -O1 -fpch-preprocess)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# At -O1 this pass of g++ 12.2 miscompiles plain calls, such as DateTime(...).AddDays(-1).Day().
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-ipa-modref>)

set(PATIENCE_HOT_CODE -O2) # for what runs every frame or in a solver

if(PATIENCE_SANITIZE)
  set(PATIENCE_HOT_CODE "")
  # The instrumentation makes g++ 12 see uninitialised reads inside the standard library.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -g1
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The standard headers that nearly every source needs, compiled once.
set(PATIENCE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)

# patience_sources(VAR FOLDER...): every source file below the folders.
function(patience_sources var)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# patience_library(NAME plain|hot SOURCE...): a library that is built with the common headers.
function(patience_library name heat)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC common)
  target_precompile_headers(${name} REUSE_FROM ${heat}-headers)
  if(heat STREQUAL hot)
    target_compile_options(${name} PRIVATE ${PATIENCE_HOT_CODE})
  endif()
endfunction()
