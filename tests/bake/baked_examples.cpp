#include "baked_examples.h"

namespace test_support {

std::filesystem::path ContentDir() {
    return std::filesystem::path(MENDWELL_SOURCE_DIR) / "content";
}

const std::filesystem::path& BakedExamples() {
    // The build bakes the content with this same code before the tests run, and stops at any problem.
    static const std::filesystem::path output = MENDWELL_RESOURCES;
    return output;
}

}  // namespace test_support
