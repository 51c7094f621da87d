#pragma once
#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "affine.h"
#include "bake_context.h"

namespace bake {

/// A box collider in its node's frame, in units with y up.
struct ColliderDraft {
    double x = 0, y = 0, width = 0, height = 0;  // centre and size
    std::map<std::string, std::string> properties;
};

/// One picture of a node's sprite list: a `data-frame` group among the node's children.
struct FrameDraft {
    std::string name;
    pugi::xml_node element;
};

/// A node as the drawing states it, before anything is rendered.
struct NodeDraft {
    std::string name;
    std::string path;        // from the template's root, "Model/Platform/Area"; empty for the root
    pugi::xml_node element;  // the `data-node` group, or the `<svg>` element for the root
    Placement placement;     // relative to the parent node
    double z = 0;            // units
    bool active = true;
    std::string material;
    double density = 1;      // of the template's pixels per unit, for soft drawings that need fewer
    bool hasShapes = false;  // it draws something of its own, outside frames and child nodes
    std::vector<ColliderDraft> colliders;
    std::vector<FrameDraft> frames;
    bool animated = false;  // the frames are a flip-book (an interval or loop was given), not only a list
    double interval = 0;    // seconds per frame
    bool loop = false;
    std::map<std::string, std::string> properties;
    std::vector<NodeDraft> children;
};

/// Where an SVG template came from and what its folder asks of it.
struct TemplateSource {
    std::filesystem::path file;  // as named in refusals
    std::string resourcePath;    // "prefabs/model/cup"
    std::string rootName;        // "cup"
    std::string defaultMaterial;
    bool needsModel = false;
    double pixelsPerUnit = 0;     // how finely its sprites are drawn onto pages
    double sharedPagePixels = 0;  // the most pixels a page of small sprites holds; 0 for no bound but its sides
};

/// Reads the node tree of a parsed SVG. Refuses (and returns nothing) when the drawing breaks a rule.
std::optional<NodeDraft> ReadTemplateTree(const pugi::xml_document& svg, const TemplateSource& source,
                                          BakeContext& context);

/// True for elements that only hold definitions and draw nothing where they stand.
bool IsDefinitionElement(std::string_view name);
/// True for the attributes that say what a node is rather than how it looks.
bool IsTemplateAttribute(std::string_view name);
bool IsCollider(const pugi::xml_node& element);

}  // namespace bake
