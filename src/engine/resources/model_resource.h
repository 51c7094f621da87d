#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace engine {

class Node;
class Display;
struct ModelTemplate;

/// A baked drawing made ready to copy: a detached node tree with its sprites (and, through the builders that the
/// physics and UI layers add, its colliders and canvas parts), holding the pages its sprites lie on.
class ModelResource : public Resource {
public:
    /// The tree's root; never in a scene. Copy it with Node::Clone.
    Node* Template() const { return root.get(); }
    /// A copy under `parent` (the running scene when null).
    Node* Instantiate(Node* parent) const;

    std::unique_ptr<Node> root;
    std::vector<TexturePtr> pages;
};

/// Adds what a template node carries beyond its sprite: colliders, canvas parts, behaviours named by properties.
/// Each layer registers one; they run for every node, in registration order.
using NodeBuilder = void (*)(Node& node, const struct NodeTemplate& source, const ModelTemplate& model);
void AddNodeBuilder(NodeBuilder builder);

/// Lets `resources` read baked node files (".json") as models, their pages through `display`.
void RegisterModelReader(Resources& resources, Display& display);
/// Starts decoding the pages that a node file shows from the start off the main thread, for the drawing device's
/// kind of alpha. Any LoadTexture of a page then takes its pixels; what is handed back lets go of those that no load
/// took.
std::function<void()> PrefetchModelPages(const std::string& nodeFile, bool premultiply);
/// A model from a node file's text alone, with no pages: whatever lies on a page has no sprite. Null, with a logged
/// error, when the text is no node file; `origin` names it in the log.
std::shared_ptr<ModelResource> ModelFromText(std::string_view text, std::string_view origin);

}  // namespace engine
