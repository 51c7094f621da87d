#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "support/read_file.h"

namespace test_support {

/// The files of one folder, not of the folders within it: name -> bytes.
inline std::map<std::string, std::string> ReadFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadWholeFile(entry.path());
    return files;
}

}  // namespace test_support
