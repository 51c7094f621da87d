#include "baked_examples.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

namespace testing_bake {

namespace {

/// Removes the folders made for a test run when the run ends.
struct Folders {
    std::vector<std::filesystem::path> made;
    ~Folders() {
        std::error_code error;
        for (const auto& folder : made) std::filesystem::remove_all(folder, error);
    }
};

Folders& Made() {
    static Folders folders;
    return folders;
}

}  // namespace

std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("mendwell-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(Made().made.size()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Made().made.push_back(folder);
    return folder;
}

std::filesystem::path ContentDir() {
    return std::filesystem::path(MENDWELL_SOURCE_DIR) / "content";
}

const std::filesystem::path& BakedExamples() {
    // The build bakes the content with this same code before the tests run, and stops at any problem.
    static const std::filesystem::path output = MENDWELL_RESOURCES;
    return output;
}

}  // namespace testing_bake
