#include "sprite_renderer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include "template_tree.h"

namespace bake {

namespace {

/// Half the side of the square, in SVG pixels around the node's origin, in which its drawing is measured. Bounds are
/// measured one pixel to one SVG pixel, and cairo refuses surfaces of more than 32767 pixels a side.
constexpr double REACH = 15000.0;
/// The library measures on a viewport this many times smaller than the square: a see-through or clipped group is
/// measured on a scratch surface as large as that viewport, which on the whole square costs seconds a group.
constexpr double MEASURE_STEP = 16.0;
constexpr double SVG_PIXELS_PER_UNIT = 100.0;

/// Attributes of the `<svg>` element that place the drawing rather than style it.
bool IsRootPlacement(std::string_view name) {
    static const std::set<std::string_view> names{
        "viewBox", "width", "height", "x", "y", "version", "preserveAspectRatio"};
    return names.contains(name) || name == "xmlns" || name.starts_with("xmlns:");
}

void CopyAttributes(const pugi::xml_node& from, pugi::xml_node& to, bool keepTransform) {
    bool isRoot = std::string_view(from.name()) == "svg" && from.parent().type() == pugi::node_document;
    for (auto a : from.attributes()) {
        std::string_view name = a.name();
        if (IsTemplateAttribute(name) || (!keepTransform && name == "transform")) continue;
        if (isRoot && IsRootPlacement(name)) continue;
        to.append_attribute(a.name()) = a.value();
    }
}

bool IsGroup(std::string_view name) {
    return name == "g" || name == "a" || name == "switch";
}

/// Copies what `from` draws itself, with the transforms below it, into `to`.
void CopyDrawing(const pugi::xml_node& from, pugi::xml_node& to) {
    for (auto e : from.children()) {
        if (e.type() != pugi::node_element) continue;
        if (IsDefinitionElement(e.name()) || e.attribute("data-node") || e.attribute("data-frame") || IsCollider(e))
            continue;
        if (IsGroup(e.name())) {
            auto group = to.append_child(e.name());
            CopyAttributes(e, group, true);
            CopyDrawing(e, group);
        } else {
            to.append_copy(e);
        }
    }
}

/// Definitions may stand anywhere; each outermost one is copied whole.
void CollectDefinitions(const pugi::xml_node& from, pugi::xml_node& to) {
    for (auto e : from.children()) {
        if (e.type() != pugi::node_element) continue;
        std::string_view name = e.name();
        if (name == "title" || name == "desc" || name == "metadata") continue;
        if (IsDefinitionElement(name))
            to.append_copy(e);
        else
            CollectDefinitions(e, to);
    }
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

std::string TakeError(GError* error) {
    std::string text = error ? error->message : "unknown failure";
    if (error) g_error_free(error);
    return text;
}

/// The library's ink bounds reach to the origin of the group of a lone open stroke; what a recording of the drawing
/// paints has no such fault (though it covers the whole square for a see-through group), so the bounds are narrowed to
/// the overlap of the two, in the pixels of the measuring square.
void NarrowToRecordedInk(RsvgHandle* handle, RsvgRectangle& ink) {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> recording(
        cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(recording.get()));
    RsvgRectangle square{0, 0, 2 * REACH, 2 * REACH};
    GError* failure = nullptr;
    if (!rsvg_handle_render_document(handle, cr.get(), &square, &failure)) {
        if (failure) g_error_free(failure);
        return;
    }
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
    double x0 = std::max(ink.x, x), y0 = std::max(ink.y, y);
    double x1 = std::min(ink.x + ink.width, x + width), y1 = std::min(ink.y + ink.height, y + height);
    if (x1 <= x0 || y1 <= y0) return;
    ink = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SpriteRenderer::SpriteRenderer(const pugi::xml_document& svgDocument, std::string css, double templatePixelsPerUnit)
    : svg(svgDocument), stylesheet(std::move(css)), pixelsPerUnit(templatePixelsPerUnit) {
    auto holder = definitions.append_child("defs");
    CollectDefinitions(svg.child("svg"), holder);
}

std::string SpriteRenderer::BuildDocument(const pugi::xml_node& node, const pugi::xml_node* frame,
                                          const RsvgRectangle& viewBox, int width, int height) const {
    pugi::xml_document doc;
    auto root = doc.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", viewBox.x, viewBox.y, viewBox.width, viewBox.height).c_str();
    root.append_attribute("width") = width;
    root.append_attribute("height") = height;
    auto defs = root.append_child("defs");
    for (auto e : definitions.child("defs").children()) defs.append_copy(e);

    // The chain of enclosing elements keeps inherited classes and styles, without their placement.
    std::vector<pugi::xml_node> chain;
    for (auto e = node; e && e.type() == pugi::node_element; e = e.parent()) chain.push_back(e);
    pugi::xml_node at = root;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto group = at.append_child("g");
        CopyAttributes(*it, group, false);
        at = group;
    }
    if (frame) {
        auto group = at.append_child("g");
        CopyAttributes(*frame, group, true);
        CopyDrawing(*frame, group);
    } else {
        CopyDrawing(node, at);
    }
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

RenderResult SpriteRenderer::RenderNode(const pugi::xml_node& node, double density) const {
    return Render(node, nullptr, density);
}

RenderResult SpriteRenderer::RenderFrame(const pugi::xml_node& node, const pugi::xml_node& frame,
                                         double density) const {
    return Render(node, &frame, density);
}

SpriteRenderer::Handle SpriteRenderer::Load(const std::string& document, std::string& error) const {
    Handle none(nullptr, [](RsvgHandle*) {});
    GError* failure = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure),
        [](RsvgHandle* h) { g_object_unref(h); });
    if (!handle) {
        error = TakeError(failure);
        return none;
    }
    if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(stylesheet.data()), stylesheet.size(),
                                    &failure)) {
        error = TakeError(failure);
        return none;
    }
    return handle;
}

RenderResult SpriteRenderer::Render(const pugi::xml_node& node, const pugi::xml_node* frame, double density) const {
    const double spritePixelsPerUnit = pixelsPerUnit * density;
    const double drawScale = spritePixelsPerUnit / SVG_PIXELS_PER_UNIT;  // pixels per SVG pixel
    // First the ink bounds, in SVG pixels around the node's origin, on a wide canvas that is never drawn.
    RsvgRectangle whole{-REACH, -REACH, 2 * REACH, 2 * REACH};
    std::string error;
    constexpr int side = static_cast<int>(2 * REACH);
    auto measured = Load(BuildDocument(node, frame, whole, side, side), error);
    if (!measured) return {std::nullopt, error};
    GError* failure = nullptr;
    RsvgRectangle viewport{0, 0, 2 * REACH / MEASURE_STEP, 2 * REACH / MEASURE_STEP};
    RsvgRectangle ink{}, logical{};
    if (!rsvg_handle_get_geometry_for_layer(measured.get(), nullptr, &viewport, &ink, &logical, &failure))
        return {std::nullopt, TakeError(failure)};
    if (ink.width <= 0 || ink.height <= 0) return {};
    NarrowToRecordedInk(measured.get(), ink);
    if (ink.x <= 0 || ink.y <= 0 || ink.x + ink.width >= 2 * REACH || ink.y + ink.height >= 2 * REACH)
        return {std::nullopt, fmt::format("the drawing reaches more than {} units from its node's origin",
                                          REACH / SVG_PIXELS_PER_UNIT)};
    const int margin = 2 * BORDER;
    int left = static_cast<int>(std::floor((ink.x - REACH) * drawScale)) - margin;
    int top = static_cast<int>(std::floor((ink.y - REACH) * drawScale)) - margin;
    int right = static_cast<int>(std::ceil((ink.x + ink.width - REACH) * drawScale)) + margin;
    int bottom = static_cast<int>(std::ceil((ink.y + ink.height - REACH) * drawScale)) + margin;
    int width = right - left, height = bottom - top;
    if (width > MAX_SIDE + 2 * margin || height > MAX_SIDE + 2 * margin)
        return {std::nullopt, fmt::format("a sprite of {} x {} px is larger than {} px a side", width - 2 * margin,
                                          height - 2 * margin, MAX_SIDE)};

    // Then the drawing itself, on a canvas of exactly those pixels.
    RsvgRectangle area{left / drawScale, top / drawScale, width / drawScale, height / drawScale};
    auto drawn = Load(BuildDocument(node, frame, area, width, height), error);
    if (!drawn) return {std::nullopt, error};
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    RsvgRectangle target{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(drawn.get(), cr.get(), &target, &failure))
        return {std::nullopt, TakeError(failure)};
    cairo_surface_flush(surface.get());

    // Trim to the visible pixels and keep a transparent border.
    const auto* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    RenderedSprite sprite;
    int fromX = minX - BORDER, fromY = minY - BORDER;
    sprite.width = maxX - minX + 1 + 2 * BORDER;
    sprite.height = maxY - minY + 1 + 2 * BORDER;
    if (sprite.width > MAX_SIDE || sprite.height > MAX_SIDE)
        return {std::nullopt, fmt::format("a sprite of {} x {} px is larger than {} px a side", sprite.width,
                                          sprite.height, MAX_SIDE)};
    sprite.pivotX = -left - fromX;
    sprite.pivotY = -top - fromY;
    sprite.pixelsPerUnit = spritePixelsPerUnit;
    sprite.pixels.assign(static_cast<size_t>(sprite.width) * sprite.height, 0);
    for (int y = std::max(fromY, 0); y < std::min(fromY + sprite.height, height); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = std::max(fromX, 0); x < std::min(fromX + sprite.width, width); ++x)
            sprite.pixels[static_cast<size_t>(y - fromY) * sprite.width + (x - fromX)] = row[x];
    }
    return {std::move(sprite), {}};
}

}  // namespace bake
