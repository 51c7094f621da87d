#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace test_support {

/// The whole file, or empty text when it cannot be opened.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

}  // namespace test_support
