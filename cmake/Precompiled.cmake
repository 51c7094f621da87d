# The standard and library headers that nearly every file of the game includes, parsed once for each library instead
# of once for each file: about half of what compiling a file of the game costs.
set(MENDWELL_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <mutex> <optional> <string> <string_view>
    <unordered_map> <vector> <glm/vec2.hpp> <glm/vec3.hpp> <glm/mat3x3.hpp> <glm/geometric.hpp> <fmt/format.h>)

# Gives `target` the shared headers precompiled, and any further headers named after it.
function(mendwell_precompile target)
  target_precompile_headers(${target} PRIVATE ${MENDWELL_PRECOMPILED_HEADERS} ${ARGN})
  # GCC 12 takes the standard headers read from a precompiled header for the program's own code, and then warns about
  # its own string concatenation as an out-of-bounds copy, a known false alarm that it otherwise keeps to itself.
  # Real out-of-bounds accesses are still caught by the sanitizer build and by clang-tidy's analyser.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
endfunction()
