#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a sprite is shaded: by the scene's light, cut as a fill, as water, blurred, or as drawn.
enum class SpriteMaterial { Lit, Fill, Water, Blur, Plain };

/// One picture of a sprite page.
struct PageInfo {
    std::string file;           // beside the node file
    int width = 0, height = 0;  // pixels
};

/// Where a sprite lies on its page and how it sits on its node.
struct SpriteTemplate {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixel rect on the page, y down, transparent border included
    glm::vec2 pivot{0};                       // the node's origin, pixels from the rect's top-left corner
    glm::vec2 size{0};                        // units
    SpriteMaterial material = SpriteMaterial::Lit;
    float pixelsPerUnit = 0;  // how finely it was drawn when coarser than its template; 0 for the template's
};

/// A box collider in its node's frame.
struct ColliderTemplate {
    glm::vec2 offset{0};  // centre, units
    glm::vec2 size{0};    // units
    std::map<std::string, std::string> properties;
};

struct FrameTemplate {
    std::string name;
    std::optional<SpriteTemplate> sprite;  // empty for a frame that shows nothing
};

/// A sprite list; a flip-book when `animated`.
struct FrameListTemplate {
    bool animated = false;
    float interval = 0;  // seconds per frame
    bool loop = false;
    std::vector<FrameTemplate> frames;
};

struct NodeTemplate {
    std::string name;
    glm::vec3 position{0};  // local, units, y up; z in steps of 0.00001, smaller is nearer
    float rotation = 0;     // degrees counter-clockwise
    glm::vec2 scale{1};
    bool active = true;
    std::optional<SpriteTemplate> sprite;
    std::vector<ColliderTemplate> colliders;
    std::optional<FrameListTemplate> frames;
    std::map<std::string, std::string> properties;  // further attributes of the drawing, by name
    std::vector<NodeTemplate> children;             // in drawing order

    /// The descendant at a path of names ("Model/Platform/Area"), or nothing.
    const NodeTemplate* Find(std::string_view path) const;
};

/// A baked template: the node tree of one drawing and the pages its sprites lie on.
struct ModelTemplate {
    std::string path;  // resource path, "prefabs/model/cup"
    float pixelsPerUnit = 0;
    std::vector<PageInfo> pages;
    NodeTemplate root;
};

/// For each page, whether a node that is active from the start (its parents too) has a sprite on it, in any of its
/// frames. The other pages show only once the game turns some node on.
std::vector<bool> PagesShownAtFirst(const ModelTemplate& model);

/// Reads a node file. A missing or corrupt file is logged as an error and gives nothing.
std::optional<ModelTemplate> LoadModelTemplate(const std::filesystem::path& nodeFile);
/// The same from the file's text; `origin` names it in the log.
std::optional<ModelTemplate> ParseModelTemplate(std::string_view text, std::string_view origin);

}  // namespace engine
