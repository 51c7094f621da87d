/*
 * Reads a parsed SVG template into a tree of node drafts with their placements, frames, colliders
 * and properties. ReadTemplateTree hands the root to a TreeReader, whose ReadContent and
 * ReadChildNode call each other down the nesting. Transforms are multiplied up to the enclosing
 * node and start again from identity inside each child node. A refusal is reported and remembered
 * while reading goes on, so one pass can report several problems, and the tree is returned only if
 * there was none. The element tests at the end are shared with the sprite renderer, so that both
 * sort elements alike.
 */
#include "template_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace bake {

namespace {

constexpr double Z_STEP = 0.00001;  // units of local z per step of data-z
// SVG pixels per unit, whatever fineness the sprites are baked at. It must equal
// SVG_PIXELS_PER_UNIT in the renderer, or colliders and drawings would differ in scale.
constexpr double PIXELS_PER_UNIT = 100.0;
constexpr std::string_view DATA_PREFIX = "data-";
constexpr std::array<std::string_view, 5> MATERIALS{"lit", "fill", "water", "blur", "plain"};

// The whole text must be a number: "1.5" is read, while "1.5px", " 3" and an empty text give
// nothing. A leading plus is cut off because from_chars does not accept one.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The attribute's presence decides, not its value: an empty data-node still makes a node, which
// ReadChildNode then refuses for its name.
bool IsNode(const pugi::xml_node& e) {
    return static_cast<bool>(e.attribute("data-node"));
}
bool IsFrame(const pugi::xml_node& e) {
    return static_cast<bool>(e.attribute("data-frame"));
}

/// Reads one node's own content; child nodes are read by the caller's recursion.
class TreeReader {
public:
    TreeReader(const TemplateSource& from, BakeContext& bake) : source(from), context(bake) {}

    // The root gets no path, so the paths of its children begin with their own names. A transform
    // on the <svg> element itself is not read into its placement.
    std::optional<NodeDraft> ReadRoot(const pugi::xml_node& svg) {
        NodeDraft root;
        root.name = source.rootName;
        root.element = svg;
        root.material = source.defaultMaterial;
        ReadNodeAttributes(root, svg);
        ReadContent(root, svg, Affine{}, true);
        // Only direct children count; a Model deeper in the tree does not satisfy this.
        if (source.needsModel && std::none_of(root.children.begin(), root.children.end(),
                                              [](const NodeDraft& n) { return n.name == "Model"; }))
            Refuse(source.rootName, "no Model node below the root");
        if (failed) return std::nullopt;
        return root;
    }

private:
    const TemplateSource& source;
    BakeContext& context;
    bool failed = false;

    // Does not end the reading: each caller decides whether to return, skip the element or carry
    // on to find more problems.
    void Refuse(const std::string& id, const std::string& reason) {
        context.Refuse(source.file, id, reason);
        failed = true;
    }

    static std::string IdOf(const NodeDraft& node) { return node.path.empty() ? node.name : node.path; }

    // A missing attribute gives identity, an unreadable one gives nothing after refusing.
    // ReadContent then skips that element with all it holds.
    std::optional<Affine> TransformOf(const pugi::xml_node& e, const NodeDraft& owner) {
        auto text = e.attribute("transform");
        if (!text) return Affine{};
        auto parsed = ParseTransform(text.value());
        if (!parsed) Refuse(IdOf(owner), fmt::format("transform \"{}\" cannot be read", text.value()));
        return parsed;
    }

    /// Walks the elements that draw for `node`, with `toNode` mapping their frame into the node's.
    void ReadContent(NodeDraft& node, const pugi::xml_node& parent, const Affine& toNode, bool isNodeLevel) {
        for (auto e : parent.children()) {
            if (e.type() != pugi::node_element) continue;
            std::string_view name = e.name();
            // What stands inside a definition is not drawn in place, so it neither counts as a
            // shape nor is searched for nodes.
            if (IsDefinitionElement(name)) continue;
            auto local = TransformOf(e, node);
            if (!local) continue;
            // The order of these tests decides for an element that fits several: data-node wins
            // over data-frame, and both win over the collider class.
            if (IsNode(e)) {
                // The element's own transform applies first, then that of the groups around it:
                // inside a group with scale(2), a node moved by 10 lands at 20.
                ReadChildNode(node, e, toNode * *local);
            } else if (IsFrame(e)) {
                // The renderer rebuilds the chain of elements from the node upwards and adds the
                // frame to it, so the transform and style of a group between node and frame would
                // be lost.
                if (!isNodeLevel) {
                    Refuse(IdOf(node), "a data-frame group must be a direct child of its node");
                    continue;
                }
                // The frame's transform is not passed on, because the renderer keeps it on the
                // frame's group when drawing.
                ReadFrame(node, e);
            } else if (IsCollider(e)) {
                ReadCollider(node, e, toNode * *local);
            } else {
                RefuseDataAttributes(node, e);
                // The same three names as in IsGroup of the renderer, which must descend into the
                // same elements. A group alone does not count as a shape, so a node with only
                // empty groups asks for no sprite.
                if (name == "g" || name == "a" || name == "switch")
                    ReadContent(node, e, toNode * *local, false);
                else
                    node.hasShapes = true;
            }
        }
    }

    // Without this, a data-z on a plain <g>, for example, would be dropped without a word.
    void RefuseDataAttributes(const NodeDraft& node, const pugi::xml_node& e) {
        for (auto a : e.attributes())
            if (std::string_view(a.name()).starts_with(DATA_PREFIX))
                Refuse(IdOf(node), fmt::format("{} on a <{}> that is no node, frame or collider", a.name(), e.name()));
    }

    void ReadChildNode(NodeDraft& parent, const pugi::xml_node& e, const Affine& toParent) {
        NodeDraft child;
        child.name = e.attribute("data-node").value();
        child.path = parent.path.empty() ? child.name : parent.path + "/" + child.name;
        child.element = e;
        child.material = source.defaultMaterial;
        // Paths join names with "/", so a bad name would spoil the paths of everything below. This
        // is the one problem here that stops the reading of the child.
        if (child.name.empty() || child.name.find('/') != std::string::npos) {
            Refuse(child.path, "a node name must be non-empty and without \"/\"");
            return;
        }
        for (const auto& sibling : parent.children)
            if (sibling.name == child.name) Refuse(child.path, "two sibling nodes share this name");
        // The product of all transforms since the parent node becomes the child's placement, so
        // its content is read from identity again. The renderer likewise leaves out the transforms
        // of the node and its ancestors.
        auto placement = Decompose(toParent);
        if (!placement)
            Refuse(child.path, "its transform skews or flattens it");
        else
            child.placement = *placement;
        ReadNodeAttributes(child, e);
        ReadContent(child, e, Affine{}, true);
        // These checks need the shapes and frames that ReadContent has just gathered, so they
        // cannot move above it.
        if (child.hasShapes && !child.frames.empty())
            Refuse(child.path, "a node draws either its own shapes or its frames, not both");
        if (child.frames.empty() && e.attribute("data-interval"))
            Refuse(child.path, "data-interval without data-frame groups");
        if (child.frames.empty() && e.attribute("data-loop")) Refuse(child.path, "data-loop without data-frame groups");
        // Added even after a refusal, so that later siblings are still compared with its name;
        // ReadRoot drops the whole tree in that case.
        parent.children.push_back(std::move(child));
    }

    // Names with a meaning of their own set fields; any other becomes a property without its
    // prefix, so data-sound="click" is stored as "sound" with the value "click".
    void ReadNodeAttributes(NodeDraft& node, const pugi::xml_node& e) {
        for (auto a : e.attributes()) {
            std::string_view name = a.name();
            std::string_view value = a.value();
            if (!name.starts_with(DATA_PREFIX) || name == "data-node") continue;
            if (name == "data-z") {
                // data-z="250" gives a z of 0.0025.
                auto z = ParseNumber(value);
                if (!z)
                    Refuse(IdOf(node), fmt::format("data-z \"{}\" is not a number", value));
                else
                    node.z = *z * Z_STEP;
            } else if (name == "data-hidden") {
                // data-hidden="false" is refused, since the attribute hides the node by being
                // there.
                if (!value.empty() && value != "true")
                    Refuse(IdOf(node), fmt::format("data-hidden \"{}\" is neither empty nor true", value));
                node.active = false;
            } else if (name == "data-material") {
                if (std::find(MATERIALS.begin(), MATERIALS.end(), value) == MATERIALS.end())
                    Refuse(IdOf(node), fmt::format("unknown material \"{}\"", value));
                node.material = value;
            } else if (name == "data-density") {
                // Density can only make a sprite coarser: 0.5 in a template of 108 pixels per unit
                // draws it at 54.
                auto density = ParseNumber(value);
                if (!density || *density <= 0 || *density > 1)
                    Refuse(IdOf(node), fmt::format("data-density \"{}\" is not a number above 0 and at most 1", value));
                else
                    node.density = *density;
            } else if (name == "data-interval") {
                auto interval = ParseNumber(value);
                if (!interval || *interval <= 0)
                    Refuse(IdOf(node), fmt::format("data-interval \"{}\" is not a positive number", value));
                else
                    node.interval = *interval;
                node.animated = true;
            } else if (name == "data-loop") {
                if (value != "true" && value != "false")
                    Refuse(IdOf(node), fmt::format("data-loop \"{}\" is neither true nor false", value));
                node.loop = value == "true";
                node.animated = true;
            } else {
                node.properties[std::string(name.substr(DATA_PREFIX.size()))] = std::string(value);
            }
        }
        // Done after the loop so that the order of the attributes does not matter. An interval of
        // 0 can only mean that none was accepted, as values of 0 or less are refused above.
        if (node.animated && node.interval == 0) node.interval = DEFAULT_INTERVAL;
    }

    void ReadFrame(NodeDraft& node, const pugi::xml_node& e) {
        // ReadContent does not descend into frames and the renderer leaves such elements out, so a
        // node or frame in here would vanish.
        if (!e.select_nodes(".//*[@data-node or @data-frame]").empty()) {
            Refuse(IdOf(node), "a frame holds neither nodes nor frames");
            return;
        }
        std::string name = e.attribute("data-frame").value();
        // An unnamed frame is called by its position, counted from 0: after two frames it is "2".
        if (name.empty()) name = std::to_string(node.frames.size());
        node.frames.push_back({name, e});
    }

    void ReadCollider(NodeDraft& node, const pugi::xml_node& e, const Affine& toNode) {
        std::string id = IdOf(node);
        if (std::string_view(e.name()) != "rect") {
            Refuse(id, fmt::format("a collider must be a <rect>, not a <{}>", e.name()));
            return;
        }
        // The corners below are worked out from a, d, e and f alone, which is only right without
        // turning or skewing.
        if (!toNode.IsAxisAligned()) {
            Refuse(id, "a collider rect is turned or skewed; colliders are axis-aligned");
            return;
        }
        std::array<double, 4> box{};  // x, y, width, height in SVG pixels
        std::array names{"x", "y", "width", "height"};
        for (size_t i = 0; i < box.size(); ++i) {
            auto text = e.attribute(names[i]);
            // A missing attribute counts as 0, which is fine for x and y; a missing width or
            // height is refused below for having no area.
            if (!text) continue;
            auto number = ParseNumber(text.value());
            if (!number) {
                Refuse(id, fmt::format("collider {} \"{}\" is not a plain number", names[i], text.value()));
                return;
            }
            box[i] = *number;
        }
        // With a = d = 2, e = 10 and f = 0, a rect at 50, 20 of 100 x 40 spans 110 to 310 and 40
        // to 120. Its centre is then 2.1, -0.8 and its size 2 x 0.8 units.
        double x0 = toNode.a * box[0] + toNode.e, x1 = toNode.a * (box[0] + box[2]) + toNode.e;
        double y0 = toNode.d * box[1] + toNode.f, y1 = toNode.d * (box[1] + box[3]) + toNode.f;
        ColliderDraft collider;
        collider.x = (x0 + x1) / 2 / PIXELS_PER_UNIT;
        // SVG counts y downwards and the node file upwards, hence the sign.
        collider.y = -(y0 + y1) / 2 / PIXELS_PER_UNIT;
        collider.width = std::abs(x1 - x0) / PIXELS_PER_UNIT;
        collider.height = std::abs(y1 - y0) / PIXELS_PER_UNIT;
        // The raw size is tested too, because abs would turn a negative width into a valid one. A
        // mirroring transform also swaps the corners, but that is allowed.
        if (box[2] <= 0 || box[3] <= 0 || collider.width <= 0 || collider.height <= 0) {
            Refuse(id, "a collider has no area");
            return;
        }
        for (auto a : e.attributes())
            if (std::string_view(a.name()).starts_with(DATA_PREFIX))
                collider.properties[std::string(a.name()).substr(DATA_PREFIX.size())] = a.value();
        node.colliders.push_back(std::move(collider));
    }

    static constexpr double DEFAULT_INTERVAL = 0.2;  // seconds per frame when only data-loop is given
};

}  // namespace

// The reader skips these elements, and the renderer copies each outermost one, apart from title,
// desc and metadata, into every sprite's document. Names are compared with their case.
bool IsDefinitionElement(std::string_view name) {
    static const std::set<std::string_view> names{"defs",           "style",  "title",   "desc",   "metadata",
                                                  "clipPath",       "mask",   "pattern", "symbol", "linearGradient",
                                                  "radialGradient", "filter", "marker"};
    return names.contains(name);
}

bool IsTemplateAttribute(std::string_view name) {
    return name.starts_with(DATA_PREFIX);
}

// Looks for a whole word in the class list: "big collider" matches, "colliders" does not. Without
// a class attribute the text is empty and the loop does not run.
bool IsCollider(const pugi::xml_node& element) {
    std::string_view classes = element.attribute("class").value();
    size_t at = 0;
    while (at < classes.size()) {
        size_t end = classes.find_first_of(" \t\n", at);
        if (end == std::string_view::npos) end = classes.size();
        if (classes.substr(at, end - at) == "collider") return true;
        at = end + 1;
    }
    return false;
}

// Each call uses a fresh TreeReader, since its failure mark is never reset. The drafts hold
// handles into the document, so it must outlive the returned tree.
std::optional<NodeDraft> ReadTemplateTree(const pugi::xml_document& svg, const TemplateSource& source,
                                          BakeContext& context) {
    auto root = svg.child("svg");
    if (!root) {
        context.Refuse(source.file, source.rootName, "no <svg> element");
        return std::nullopt;
    }
    return TreeReader(source, context).ReadRoot(root);
}

}  // namespace bake
