#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& file);

/// Writes the file whole through a temporary one beside it, so that a reader never finds half of it; makes its folder
/// when missing. False when it cannot be written, and the old file, if any, stays.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes);

/// What became of a file written only when its bytes change.
enum class WriteResult { Unchanged, Written, Failed };

/// Writes the file only when it does not already hold exactly these bytes: an unchanged file keeps its time, so that
/// nothing downstream redoes its work.
WriteResult WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
