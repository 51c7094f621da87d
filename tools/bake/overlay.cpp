/*
 * Builds the merged tree in two passes of one helper: the content is linked first, then the
 * overlay, whose links replace those already standing at the same path.
 */
#include "overlay.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

void LinkFiles(const fs::path& from, const fs::path& merged, std::vector<std::string>& problems) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        fs::path target = merged / it->path().lexically_relative(from);
        fs::create_directories(target.parent_path(), error);
        // The second pass may find a link from the first here, and create_symlink fails on an
        // existing path; removing nothing is no error.
        fs::remove(target, error);
        // A relative target would be resolved from the link's own folder, hence the absolute path.
        fs::create_symlink(fs::absolute(it->path()), target, error);
        if (error) problems.push_back(target.string() + ": cannot be linked: " + error.message());
        // The loop stops on a set error, so one failed link must not leave it set.
        error.clear();
    }
    if (error) problems.push_back(from.string() + ": cannot be read: " + error.message());
}

}  // namespace

std::vector<std::string> MergeOverlay(const fs::path& content, const fs::path& overlay, const fs::path& merged) {
    std::vector<std::string> problems;
    std::error_code error;
    fs::remove_all(merged, error);
    fs::create_directories(merged, error);
    if (error) return {merged.string() + ": cannot be made: " + error.message()};
    LinkFiles(content, merged, problems);
    LinkFiles(overlay, merged, problems);
    return problems;
}

}  // namespace bake
