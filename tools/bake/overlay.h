#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Lays `overlay` over `content` as a tree of links in `merged`: every file of the overlay stands where the content's
/// file of the same path would, and every other file of the content is linked as it is. The tree is made afresh each
/// time, so a file taken out of the overlay is gone from it too. Returns the problems met, one line each.
std::vector<std::string> MergeOverlay(const std::filesystem::path& content, const std::filesystem::path& overlay,
                                      const std::filesystem::path& merged);

}  // namespace bake
