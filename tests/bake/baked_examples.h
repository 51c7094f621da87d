#pragma once
#include <filesystem>
#include <string>

namespace testing_bake {

/// A fresh empty folder below the system's temporary folder, removed at exit.
std::filesystem::path FreshFolder(const std::string& name);
/// The content of the project as the build baked it.
const std::filesystem::path& BakedExamples();
std::filesystem::path ContentDir();

}  // namespace testing_bake
