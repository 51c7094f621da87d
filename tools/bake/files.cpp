/*
 * Reads and replaces whole files, comparing bytes first where an untouched timestamp matters; new
 * bytes take the file's name only by the final rename, after their stream has closed.
 */
#include "files.h"

#include <fstream>
#include <sstream>

namespace bake {
namespace fs = std::filesystem;

namespace {
constexpr const char* TEMPORARY_ENDING = ".new";
}  // namespace

std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool WriteWhole(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // A failure here is not checked, because opening the temporary file below then fails and is
    // reported.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    fs::path temporary = file;
    temporary += TEMPORARY_ENDING;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out a failed open or a full disk before the rename can replace the old
        // file.
        if (!out.flush()) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

WriteResult WriteIfChanged(const fs::path& file, std::string_view bytes) {
    if (std::optional<std::string> old = ReadWhole(file); old && *old == bytes) return WriteResult::Unchanged;
    return WriteWhole(file, bytes) ? WriteResult::Written : WriteResult::Failed;
}

}  // namespace bake
