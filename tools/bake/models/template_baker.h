#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake_context.h"
#include "template_tree.h"

namespace bake {

/// Baked pixels per unit: a 1280 x 720 screen of 12.8 units shown in a 1920 x 1080 window needs 150.
constexpr double PIXELS_PER_UNIT = 150.0;
/// Version of the node file and page format the loader reads.
constexpr int NODE_FILE_FORMAT = 1;

/// Bakes one SVG template into `stagingDir`: the node file and its pages, at the resource path below that folder.
/// Returns the written files relative to `stagingDir`, or nothing after refusing.
std::optional<std::vector<std::filesystem::path>> BakeTemplate(const TemplateSource& source, const std::string& svgText,
                                                               const std::string& stylesheet,
                                                               const std::filesystem::path& stagingDir,
                                                               BakeContext& context);

}  // namespace bake
