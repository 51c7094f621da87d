/*
 * Turns the nodes of a screen model into canvas elements while the model is built. For each node
 * BuildCanvasPart adds a UIRect, works out its size, pivot and anchor, and converts the drawn
 * position so that the element stays where it was drawn on the reference screen. AddImage and
 * AddText then add the visible parts from the node's sprite and properties. Properties are read
 * through Reader, which logs a bad value and lets the build go on with a default.
 */
#include "engine/ui/ui_template.h"

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/read_number.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/model_template.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_graphics_painter.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// One table serves both "anchor", which uses the fraction of the parent's rectangle from its
// bottom left, and "align", which uses the text alignment.
struct Place {
    std::string_view name;
    glm::vec2 fraction;
    UITextAlign align;
};

constexpr Place PLACES[] = {
    {"centre", {0.5f, 0.5f}, UITextAlign::Centre},
    {"left", {0.0f, 0.5f}, UITextAlign::Left},
    {"right", {1.0f, 0.5f}, UITextAlign::Right},
    {"top", {0.5f, 1.0f}, UITextAlign::Top},
    {"bottom", {0.5f, 0.0f}, UITextAlign::Bottom},
    {"top-left", {0.0f, 1.0f}, UITextAlign::TopLeft},
    {"top-right", {1.0f, 1.0f}, UITextAlign::TopRight},
    {"bottom-left", {0.0f, 0.0f}, UITextAlign::BottomLeft},
    {"bottom-right", {1.0f, 0.0f}, UITextAlign::BottomRight},
};

const Place* FindPlace(std::string_view name) {
    for (const Place& p : PLACES)
        if (p.name == name) return &p;
    return nullptr;
}

/// Reads one property, logging a value that cannot be read.
class Reader {
public:
    Reader(const Node& n, const ModelTemplate& m) : node(n), model(m) {}

    const std::string* Get(std::string_view key) const { return node.Property(key); }
    bool Flag(std::string_view key, bool otherwise) const {
        const std::string* v = Get(key);
        if (!v) return otherwise;
        // A property that is present without a value counts as true.
        if (*v == "true" || v->empty()) return true;
        if (*v == "false") return false;
        Bad(key, *v);
        return otherwise;
    }
    // A missing and an unreadable property both give nullopt, so the caller keeps its default;
    // only the unreadable one is logged.
    template <typename T, typename Parse>
    std::optional<T> Value(std::string_view key, Parse parse) const {
        const std::string* v = Get(key);
        if (!v) return std::nullopt;
        std::optional<T> out = parse(*v);
        if (!out) Bad(key, *v);
        return out;
    }
    void Bad(std::string_view key, std::string_view value) const {
        Log::Error("screen {}: node {} has a {} that cannot be read: {}", model.path, node.Name(), key, value);
    }

private:
    const Node& node;
    const ModelTemplate& model;
};

// The node's rectangle as drawn, laid out on the reference screen.
UILayout DrawnLayout(const Node* node) {
    std::vector<const Node*> chain;
    for (const Node* n = node; n; n = n->Parent()) chain.push_back(n);
    UILayout layout{glm::mat3(1.0f), {{0.0f, 0.0f}, REFERENCE_SCREEN}};
    // The chain was gathered upwards but is applied from the root down, since each layout is
    // worked out from its parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) layout = ChildLayout(layout, *it);
    return layout;
}

void AddText(Node& node, const Reader& read) {
    const std::string* text = read.Get("text");
    if (!text) return;
    auto* label = node.AddComponent<UIText>();
    label->text = *text;
    if (auto size = read.Value<float>("font-size", ReadNumber<float>)) label->fontSize = *size;
    label->bold = read.Flag("bold", false);
    // FindPlace's null becomes nullopt here; wrapped as a null pointer it would pass for a value,
    // escape the log and be dereferenced below.
    if (auto place = read.Value<const Place*>("align", [](std::string_view v) {
            const Place* p = FindPlace(v);
            return p ? std::optional<const Place*>(p) : std::nullopt;
        }))
        label->align = (*place)->align;
    if (const std::string* hex = read.Get("color")) {
        if (std::optional<Color> color = ReadHexColor(*hex))
            label->color = *color;
        else
            read.Bad("color", *hex);
    }
}

// A drawn sprite wins over "hit", which only makes a touch area. With neither there is no image,
// and the raycast and fill properties are not read.
void AddImage(Node& node, const Reader& read, SpriteRenderer* drawn) {
    UIImage* image = nullptr;
    if (drawn && drawn->sprite) {
        image = node.AddComponent<UIImage>();
        image->sprite = UISpriteOf(*drawn->sprite);
        image->color = drawn->color;
        // The canvas draws it now; the world must not.
        drawn->SetEnabled(false);
    } else if (read.Flag("hit", false)) {
        image = node.AddComponent<UIImage>();
        // Fully transparent, yet still found by touches, because hit-testing does not look at the
        // colour.
        image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
    if (!image) return;
    image->raycastTarget = read.Flag("raycast", true);
    if (const std::string* fill = read.Get("fill")) {
        if (*fill == "horizontal")
            image->fillMethod = FillMethod::Horizontal;
        else if (*fill == "vertical")
            image->fillMethod = FillMethod::Vertical;
        else if (*fill == "radial")
            image->fillMethod = FillMethod::Radial;
        else
            read.Bad("fill", *fill);
    }
    // The fraction is cut off, not rounded: 2.7 becomes 2.
    if (auto origin = read.Value<float>("fill-origin", ReadNumber<float>))
        image->fillOrigin = static_cast<int>(*origin);
    if (auto amount = read.Value<float>("fill-amount", ReadNumber<float>)) image->fillAmount = *amount;
}

}  // namespace

void BuildCanvasPart(Node& node, const NodeTemplate&, const ModelTemplate& model) {
    if (!model.path.starts_with(SCREEN_PATH_PREFIX)) return;
    Reader read(node, model);
    auto* rect = node.AddComponent<UIRect>();
    Node* parent = node.Parent();
    // The root stretches, so its drawn position is dropped and its "size" and "anchor" are not
    // read.
    if (!parent) {
        rect->Stretch();
        rect->pivot = {0.0f, 0.0f};
        node.SetLocalPosition(glm::vec2(0.0f));
        AddImage(node, read, node.GetComponent<SpriteRenderer>());
        AddText(node, read);
        return;
    }

    SpriteRenderer* drawn = node.GetComponent<SpriteRenderer>();
    glm::vec2 size{0.0f};
    rect->pivot = {0.5f, 0.5f};
    // The size check also guards the division below. A 32 by 64 sprite with its pivot at (16, 0)
    // gives the pivot (0.5, 0).
    if (drawn && drawn->sprite && drawn->sprite->size.x > 0.0f && drawn->sprite->size.y > 0.0f) {
        size = drawn->sprite->size * CANVAS_PIXELS_PER_UNIT;
        rect->pivot = drawn->sprite->pivot / drawn->sprite->size;
    }
    // Replaces the sprite's size but keeps its pivot.
    if (auto given = read.Value<glm::vec2>("size", ReadPair)) size = *given;

    UILayout around = DrawnLayout(parent);
    glm::vec2 parentSize = around.rect.Size();
    // The rectangle is measured from its pivot, so its lower corner gives the pivot back: from -30
    // to 70, a width of 100, it is 0.3. An empty parent counts as centred.
    glm::vec2 parentPivot =
        parentSize.x > 0.0f && parentSize.y > 0.0f ? -around.rect.min / parentSize : glm::vec2(0.5f);
    const std::string* anchor = read.Get("anchor");
    if (anchor && *anchor == "stretch") {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        // For a stretched element the size is what it adds to its parent's: 200 wide in a parent
        // of 300 is stored as -100.
        rect->size = size - parentSize;
    } else {
        const Place* place = anchor ? FindPlace(*anchor) : nullptr;
        if (anchor && !place) read.Bad("anchor", *anchor);
        // Without a known anchor, a child of the root is pinned to the centre and a deeper node to
        // its parent's pivot, where the shift below comes to zero.
        rect->Pin(place ? place->fraction : parent->Parent() ? parentPivot : glm::vec2(0.5f));
        rect->size = size;
    }
    // Drawn relative to the parent's origin, which is its pivot; now relative to the anchor point.
    glm::vec3 drawnAt = node.LocalPosition();
    // Pinned, both anchors are equal and this is that point; stretched, it is the element's own
    // pivot as a fraction of the parent.
    glm::vec2 anchorAt = rect->anchorMin + (rect->anchorMax - rect->anchorMin) * rect->pivot;
    // In a parent 200 wide with its pivot at 0.5, a node drawn at 0 and anchored left gets 0 - (0
    // - 0.5) * 200 = 100, which is the same spot counted from the left edge.
    glm::vec2 local = glm::vec2(drawnAt.x, drawnAt.y) * CANVAS_PIXELS_PER_UNIT - (anchorAt - parentPivot) * parentSize;
    node.SetLocalPosition(local);
    AddImage(node, read, drawn);
    AddText(node, read);
}

void RegisterCanvasTemplates() {
    // Can be registered for models of every kind, because BuildCanvasPart itself turns away paths
    // without the screen prefix.
    AddNodeBuilder(&BuildCanvasPart);
}

}  // namespace engine
