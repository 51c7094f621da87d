/*
 * Turns one SVG template into a JSON node file and the PNG pages its sprites lie on. The text is
 * parsed and read into a draft tree; one walk over that tree renders the sprites into a flat list,
 * the list is packed into pages, and a second walk writes the JSON. A sprite is known to its node
 * only by its index in that list, so the list must keep its order from rendering until the node
 * file is built. When a step refuses, BakeTemplate returns nothing.
 */
#include "template_baker.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "operation_rules.h"
#include "sprite_pages.h"
#include "sprite_renderer.h"

namespace bake {

namespace {

using Json = nlohmann::ordered_json;

constexpr double ROUNDING = 1e6;  // numbers are written to six decimals

// 1.23456789 becomes 1234568 and then 1.234568. A tiny negative such as -0.0000004 rounds to minus
// zero, which compares equal to 0 and is replaced by it.
double Round(double v) {
    double r = std::round(v * ROUNDING) / ROUNDING;
    return r == 0 ? 0 : r;  // no "-0"
}

/// Every sprite of the template, in tree order, with the node (and frame) it belongs to.
class SpriteCollector {
public:
    SpriteCollector(const SpriteRenderer& drawer, const TemplateSource& from, BakeContext& bake)
        : renderer(drawer), source(from), context(bake) {}

    // Add only appends, so an index handed out earlier keeps pointing at the same sprite.
    std::vector<RenderedSprite> sprites;
    // Tells a refused sprite from an empty one, as Add returns -1 for both. It is never cleared,
    // and collecting goes on after it is set, so one bake reports all sprites that fail.
    bool failed = false;

    /// Index into `sprites`, or -1 when the node or frame shows nothing.
    int Add(const NodeDraft& node, const FrameDraft* frame) {
        RenderResult result = frame ? renderer.RenderFrame(node.element, frame->element, node.density)
                                    : renderer.RenderNode(node.element, node.density);
        if (!result.error.empty()) {
            // The root has no path and is named by its name. A frame is added after "#", as in
            // "Model/Arm#0" for an unnamed first frame.
            std::string id = node.path.empty() ? node.name : node.path;
            if (frame) id += "#" + frame->name;
            context.Refuse(source.file, id, result.error);
            failed = true;
            return -1;
        }
        // No visible pixel is not an error: the node file then holds null in place of the sprite.
        if (!result.sprite) return -1;
        sprites.push_back(std::move(*result.sprite));
        return static_cast<int>(sprites.size()) - 1;
    }

private:
    // Held by reference, so the renderer, the source and the context must outlive the collector.
    const SpriteRenderer& renderer;
    const TemplateSource& source;
    BakeContext& context;
};

/// Sprite indices per node, parallel to the draft tree.
struct NodeSprites {
    // Stays -1 for a node without shapes, and is -1 too when the shapes leave no visible pixel.
    int own = -1;
    std::vector<int> frames;
    std::vector<NodeSprites> children;
};

// Frames and children get an entry each, even when it is -1 or holds nothing, because NodeJson
// pairs them with the draft by position.
NodeSprites CollectSprites(const NodeDraft& node, SpriteCollector& collector) {
    NodeSprites result;
    if (node.hasShapes) result.own = collector.Add(node, nullptr);
    for (const auto& frame : node.frames) result.frames.push_back(collector.Add(node, &frame));
    for (const auto& child : node.children) result.children.push_back(CollectSprites(child, collector));
    return result;
}

// Needs an index of 0 or more, so callers test for -1 first. The same index serves both lists
// because the packer keeps the order of the sprites. The size in units includes the transparent
// border and uses the sprite's own fineness: 216 pixels at 108 per unit are 2 units, at 54 per
// unit they are 4.
Json SpriteJson(int index, const std::string& material, const std::vector<RenderedSprite>& sprites,
                const PackedPages& packed, double pixelsPerUnit) {
    const auto& s = sprites[static_cast<size_t>(index)];
    const auto& p = packed.places[static_cast<size_t>(index)];
    Json json{{"page", p.page},
              {"rect", {p.x, p.y, s.width, s.height}},
              {"pivot", {s.pivotX, s.pivotY}},
              {"size", {Round(s.width / s.pixelsPerUnit), Round(s.height / s.pixelsPerUnit)}},
              {"material", material}};
    // Only a sprite drawn coarser than its template says how finely it was drawn.
    if (s.pixelsPerUnit != pixelsPerUnit) json["pixelsPerUnit"] = Round(s.pixelsPerUnit);
    return json;
}

// Starting from an object makes an empty table come out as {} rather than null. The map is sorted,
// so the keys are written in a stable order.
Json StringTable(const std::map<std::string, std::string>& table) {
    Json json = Json::object();
    for (const auto& [key, value] : table) json[key] = value;
    return json;
}

// Walks the draft and the index tree in step, so both must have the same shape, as CollectSprites
// builds them.
Json NodeJson(const NodeDraft& node, const NodeSprites& indices, const std::vector<RenderedSprite>& sprites,
              const PackedPages& packed, double pixelsPerUnit) {
    const auto& p = node.placement;
    Json json{{"name", node.name},
              {"position", {Round(p.x), Round(p.y), Round(node.z)}},
              {"rotation", Round(p.rotation)},
              {"scale", {Round(p.scaleX), Round(p.scaleY)}},
              {"active", node.active}};
    // A node with frames shows its first one.
    int shown = indices.own >= 0 ? indices.own : (indices.frames.empty() ? -1 : indices.frames.front());
    // If the first frame is blank its index is -1, and the node's sprite is null even when later
    // frames show something.
    json["sprite"] = shown >= 0 ? SpriteJson(shown, node.material, sprites, packed, pixelsPerUnit) : Json();
    Json colliders = Json::array();
    for (const auto& c : node.colliders)
        colliders.push_back({{"offset", {Round(c.x), Round(c.y)}},
                             {"size", {Round(c.width), Round(c.height)}},
                             {"properties", StringTable(c.properties)}});
    json["colliders"] = colliders;
    // Null marks a node without frames. In a node with frames a blank one keeps its entry with a
    // null sprite, so the number and order of frames match the template.
    if (node.frames.empty()) {
        json["frames"] = Json();
    } else {
        Json list = Json::array();
        for (size_t i = 0; i < node.frames.size(); ++i) {
            int index = indices.frames[i];
            list.push_back(
                {{"name", node.frames[i].name},
                 {"sprite", index >= 0 ? SpriteJson(index, node.material, sprites, packed, pixelsPerUnit) : Json()}});
        }
        json["frames"] = {
            {"animated", node.animated}, {"interval", Round(node.interval)}, {"loop", node.loop}, {"sprites", list}};
    }
    json["properties"] = StringTable(node.properties);
    Json children = Json::array();
    for (size_t i = 0; i < node.children.size(); ++i)
        children.push_back(NodeJson(node.children[i], indices.children[i], sprites, packed, pixelsPerUnit));
    json["children"] = children;
    return json;
}

// The first page has no number and the next one is 2: "door.png", "door.2.png", "door.3.png".
std::string PageFileName(const std::string& stem, size_t page) {
    return page == 0 ? stem + ".png" : fmt::format("{}.{}.png", stem, page + 1);
}

}  // namespace

std::optional<std::vector<std::filesystem::path>> BakeTemplate(const TemplateSource& source, const std::string& svgText,
                                                               const std::string& stylesheet,
                                                               const std::filesystem::path& stagingDir,
                                                               BakeContext& context) {
    // Must live until the end of the function: the drafts hold handles into this document and the
    // renderer keeps a reference to it.
    pugi::xml_document svg;
    auto parsed = svg.load_buffer(svgText.data(), svgText.size(), pugi::parse_default);
    if (!parsed) {
        context.Refuse(source.file, source.rootName,
                       fmt::format("not readable as SVG: {} at byte {}", parsed.description(), parsed.offset));
        return std::nullopt;
    }
    auto tree = ReadTemplateTree(svg, source, context);
    if (!tree || !CheckOperationDisplay(*tree, source, context)) return std::nullopt;

    SpriteRenderer renderer(svg, stylesheet, source.pixelsPerUnit);
    SpriteCollector collector(renderer, source, context);
    NodeSprites indices = CollectSprites(*tree, collector);
    // Has to come before packing and writing, since from there on -1 is taken to mean an empty
    // sprite.
    if (collector.failed) return std::nullopt;
    PackedPages packed = PackSprites(collector.sprites, source.sharedPagePixels);

    std::filesystem::path resource(source.resourcePath);
    std::filesystem::path folder = resource.parent_path();
    // The whole last part of the path is kept, dots included: "maps/gate.v2" gives the folder
    // "maps" and the files "gate.v2.png" and "gate.v2.json".
    std::string stem = resource.filename().string();
    std::filesystem::create_directories(stagingDir / folder);
    std::vector<std::filesystem::path> written;
    Json pages = Json::array();
    for (size_t page = 0; page < packed.pages.size(); ++page) {
        // Kept relative to the staging folder, which is added only for writing, because the caller
        // gets the relative paths back.
        std::filesystem::path file = folder / PageFileName(stem, page);
        std::string error = WritePage(stagingDir / file, packed, static_cast<int>(page), collector.sprites);
        if (!error.empty()) {
            context.Refuse(source.file, source.rootName, "cannot write a page: " + error);
            return std::nullopt;
        }
        written.push_back(file);
        // The position in this array is the page number that SpriteJson writes, so pages are added
        // in packing order.
        pages.push_back({{"file", file.filename().string()},
                         {"width", packed.pages[page].width},
                         {"height", packed.pages[page].height}});
    }
    Json nodeFile{{"format", NODE_FILE_FORMAT},
                  {"path", source.resourcePath},
                  {"pixelsPerUnit", source.pixelsPerUnit},
                  {"pages", pages},
                  {"root", NodeJson(*tree, indices, collector.sprites, packed, source.pixelsPerUnit)}};
    std::filesystem::path file = folder / (stem + ".json");
    std::ofstream out(stagingDir / file, std::ios::binary);
    out << nodeFile.dump(1) << '\n';
    // One test covers a failed open as well as a failed write, since a stream that did not open
    // stays in its failed state.
    if (!out) {
        context.Refuse(source.file, source.rootName, "cannot write the node file");
        return std::nullopt;
    }
    written.push_back(file);  // last, so that it is moved into place after its pages
    return written;
}

}  // namespace bake
