# How our own targets are compiled.

set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The presets turn warnings into errors; a user's newer compiler must not stop the build.
add_library(qelm_options INTERFACE)
target_compile_options(qelm_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wformat=2
  -Wno-missing-field-initializers) # designated initializers leave members to their defaults
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # When it optimises, g++ 12 sees overflows in std::string's own code for joining texts.
  target_compile_options(qelm_options INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow>)
endif()
target_compile_definitions(qelm_options INTERFACE _FILE_OFFSET_BITS=64)

# Most of the compiler's time goes into the standard headers and GoogleTest's. None of our own is
# precompiled, so an edit rebuilds no more than before. A compiler cache does better without this.
option(QELM_PRECOMPILE_HEADERS "Precompile the standard headers and GoogleTest's" OFF)
function(precompile_standard_headers target)
  if(QELM_PRECOMPILE_HEADERS AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span>
      <string> <string_view> <vector> ${ARGN})
  endif()
endfunction()
