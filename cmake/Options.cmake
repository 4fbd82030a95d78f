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
target_compile_definitions(qelm_options INTERFACE _FILE_OFFSET_BITS=64)
