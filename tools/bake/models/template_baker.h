#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake_context.h"
#include "template_tree.h"

namespace bake {

/// Baked pixels per unit of a screen: its canvas of 1280 x 720 is 12.8 units across, and shown 1080 lines high it
/// needs 150.
constexpr double SCREEN_PIXELS_PER_UNIT = 150.0;
/// Baked pixels per unit of the world (maps, and the models put into them): the camera shows 10.24 units from top to
/// bottom, which 1080 lines show at 105.5 a unit; a little more keeps a lifted item sharp as well. Each page's pixels
/// are held by the drawing device for as long as its place is open, so finer pages would cost memory for nothing.
constexpr double WORLD_PIXELS_PER_UNIT = 108.0;
/// The most pixels a page of small sprites holds. Each page is held twice while it goes to the drawing device,
/// decoded and on the device, on top of every page already there: small pages keep that moment low.
constexpr double SHARED_PAGE_PIXELS = 1e6;
/// Version of the node file and page format the loader reads.
constexpr int NODE_FILE_FORMAT = 1;

/// Bakes one SVG template into `stagingDir`: the node file and its pages, at the resource path below that folder.
/// Returns the written files relative to `stagingDir`, or nothing after refusing.
std::optional<std::vector<std::filesystem::path>> BakeTemplate(const TemplateSource& source, const std::string& svgText,
                                                               const std::string& stylesheet,
                                                               const std::filesystem::path& stagingDir,
                                                               BakeContext& context);

}  // namespace bake
