#pragma once
#include <filesystem>

namespace test_support {

/// The content of the project as the build baked it.
const std::filesystem::path& BakedExamples();
/// The project's content folder, as the bake reads it.
std::filesystem::path ContentDir();

}  // namespace test_support
