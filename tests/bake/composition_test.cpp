/*
 * Checks that baked sprites, put together by their node tree, give the same picture as the SVG
 * they were cut from. For each example RenderWhole draws the SVG with librsvg and hands back its
 * viewBox, which Compose then needs to paint the baked pages with cairo on a canvas of the same
 * size. DifferentShare compares the two pixel by pixel, and ExpectClearBorders looks at the edges
 * of the sprites on their pages. Both pictures place the SVG origin on the same whole pixel;
 * otherwise their edges would differ by resampling alone.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>

#include "baked_examples.h"
#include "engine/resources/model_template.h"
#include "support/read_file.h"

namespace {

using engine::ModelTemplate;
using engine::NodeTemplate;
using engine::SpriteTemplate;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A new image surface starts fully transparent, so whatever is not painted stays 0 in both
// pictures. The deleter goes along with the pointer because cairo frees its surfaces with a
// function of its own.
Surface MakeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

/// A 2D affine map: x' = a x + c y + e, y' = b x + d y + f.
struct Map2 {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // The right-hand map is applied first, so parent * child takes a point from the child's space
    // to the parent's.
    Map2 operator*(const Map2& r) const {
        return {a * r.a + c * r.b, b * r.a + d * r.b,     a * r.c + c * r.d,
                b * r.c + d * r.d, a * r.e + c * r.f + e, b * r.e + d * r.f + f};
    }
};

// Scales first, then turns, then moves. With y up a positive rotation is anticlockwise: at 90
// degrees and scale 1 the point (1, 0) goes to (0, 1).
Map2 Local(const NodeTemplate& node) {
    double turn = node.rotation * std::numbers::pi / 180.0;
    double cs = std::cos(turn), sn = std::sin(turn);
    return {cs * node.scale.x, sn * node.scale.x, -sn * node.scale.y,
            cs * node.scale.y, node.position.x,   node.position.y};
}

// The sprite pointer leads into the template, which must stay alive and unchanged while the list
// is in use.
struct Placed {
    double z;
    Map2 world;
    const SpriteTemplate* sprite;
};

void Collect(const NodeTemplate& node, const Map2& parent, double parentZ, std::vector<Placed>& out) {
    // Leaves out everything below the node as well, which matches RenderWhole removing a hidden
    // element with its content.
    if (!node.active) return;
    Map2 world = parent * Local(node);
    double z = parentZ + node.position.z;
    // A parent goes in before its children and siblings go in tree order; the stable sort later
    // depends on this.
    if (node.sprite) out.push_back({z, world, &*node.sprite});
    for (const auto& child : node.children) Collect(child, world, z, out);
}

/// A template's sprites drawn by its node tree, far to near and in tree order, as the engine draws them.
Surface Compose(const ModelTemplate& model, const std::filesystem::path& folder, const RsvgRectangle& viewBox) {
    // At 108 pixels a unit the scale is 1.08, the canvas pixels for one SVG pixel.
    const double ppu = model.pixelsPerUnit, scale = ppu / 100.0;
    auto canvas = MakeSurface(static_cast<int>(std::lround(viewBox.width * scale)),
                              static_cast<int>(std::lround(viewBox.height * scale)));
    std::vector<Surface> pages;
    for (const auto& page : model.pages)
        pages.emplace_back(cairo_image_surface_create_from_png((folder / page.file).c_str()), &cairo_surface_destroy);
    std::vector<Placed> placed;
    Collect(model.root, {}, 0, placed);
    // The farthest comes first, so nearer sprites are painted over it. The sort must be stable,
    // because sprites of equal z have only their tree order to tell which lies on top.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& l, const Placed& r) { return l.z > r.z; });
    // Turns units with y up into canvas pixels with y down. For a viewBox that starts at x = -50
    // the origin lands on column 54.
    Map2 device{ppu, 0, 0, -ppu, std::round(-viewBox.x * scale), std::round(-viewBox.y * scale)};
    cairo_t* cr = cairo_create(canvas.get());
    for (const auto& p : placed) {
        const SpriteTemplate& s = *p.sprite;
        // Turns sprite pixels, counted down from its top left corner, into units around the pivot
        // with y up, so that the pivot pixel itself becomes the node's origin.
        Map2 fromSprite{1 / ppu, 0, 0, -1 / ppu, -s.pivot.x / ppu, s.pivot.y / ppu};
        Map2 m = device * p.world * fromSprite;
        // Map2 lists its six numbers in the order of cairo's xx, yx, xy, yy, x0, y0.
        cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
        // Clips in cairo only ever shrink, so without this save and its restore the second sprite
        // would be cut to the area of the first.
        cairo_save(cr);
        cairo_set_matrix(cr, &matrix);
        cairo_rectangle(cr, 0, 0, s.width, s.height);
        cairo_clip(cr);
        // Shifts the page so that the sprite's corner falls on 0, 0; the clip hides its
        // neighbours. The matrix must be set by now, since cairo ties a source to the matrix in
        // force when it is set.
        cairo_set_source_surface(cr, pages[static_cast<size_t>(s.page)].get(), -s.x, -s.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(canvas.get());
    return canvas;
}

/// The whole SVG as an editor shows it, less what the template starts without: later frames and hidden nodes.
Surface RenderWhole(const std::filesystem::path& svgFile, double scale, RsvgRectangle& viewBox) {
    pugi::xml_document svg;
    svg.load_file(svgFile.c_str());
    // The matches are gathered before the loop starts, so removing elements does not disturb the
    // search.
    for (auto hidden : svg.select_nodes("//*[@data-hidden]")) hidden.node().parent().remove_child(hidden.node());
    // Picks frames that have an earlier frame among their siblings, so the first one stays, as it
    // does in the node's own sprite.
    for (auto later : svg.select_nodes("//*[@data-frame][preceding-sibling::*[@data-frame]]"))
        later.node().parent().remove_child(later.node());
    std::ostringstream text;
    svg.save(text);
    std::string document = text.str();
    std::string css = test_support::ReadWholeFile(test_support::ContentDir() / "palette.css");
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr);
    // The drawings take their colours from classes in the palette, so the stylesheet must be in
    // place before rendering.
    rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(css.data()), css.size(), nullptr);
    gboolean hasWidth, hasHeight, hasViewBox;
    RsvgLength width, height;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    auto canvas = MakeSurface(static_cast<int>(std::lround(viewBox.width * scale)),
                              static_cast<int>(std::lround(viewBox.height * scale)));
    cairo_t* cr = cairo_create(canvas.get());
    // The origin on a whole pixel, as in the composition, so that neither is resampled.
    RsvgRectangle target{std::round(-viewBox.x * scale) + viewBox.x * scale,
                         std::round(-viewBox.y * scale) + viewBox.y * scale, viewBox.width * scale,
                         viewBox.height * scale};
    // The target may start at a fraction of a pixel: with a viewBox from -50.5 at 1.08 the origin
    // would fall on 54.54, and a start of 0.46 moves it to 55.
    rsvg_handle_render_document(handle, cr, &target, nullptr);
    cairo_destroy(cr);
    g_object_unref(handle);
    cairo_surface_flush(canvas.get());
    return canvas;
}

// Rows are found by the stride, which can be longer than the width times 4. The value holds alpha
// in its top byte, with colours already multiplied by it.
uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    auto* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

/// Share of pixels where a channel differs by more than a faint edge would.
double DifferentShare(cairo_surface_t* l, cairo_surface_t* r) {
    constexpr int EDGE_TOLERANCE = 40;  // of 255
    // Only the first picture's size is read, so the second must be no smaller; here both are sized
    // from one viewBox and scale.
    int width = cairo_image_surface_get_width(l), height = cairo_image_surface_get_height(l);
    long different = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = Pixel(l, x, y), q = Pixel(r, x, y);
            // Goes through all four bytes, so a difference in alpha alone counts too. A gap of 40
            // passes and one of 41 does not.
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) >
                    EDGE_TOLERANCE) {
                    // The break that follows makes a pixel count once, however many of its
                    // channels differ.
                    ++different;
                    break;
                }
        }
    return static_cast<double>(different) / (static_cast<double>(width) * height);
}

/// Every sprite's outermost ring of pixels is clear, so that neighbours on a page never bleed into each other.
void ExpectClearBorders(const NodeTemplate& node, const std::vector<Surface>& pages, const std::string& name) {
    // A failed assertion leaves only this lambda, so the other sprites of the tree are still
    // checked.
    auto check = [&](const SpriteTemplate& s) {
        cairo_surface_t* page = pages[static_cast<size_t>(s.page)].get();
        for (int x = s.x; x < s.x + s.width; ++x)
            for (int y : {s.y, s.y + s.height - 1}) ASSERT_EQ(Pixel(page, x, y) >> 24, 0u) << name << "/" << node.name;
        for (int y = s.y; y < s.y + s.height; ++y)
            for (int x : {s.x, s.x + s.width - 1}) ASSERT_EQ(Pixel(page, x, y) >> 24, 0u) << name << "/" << node.name;
    };
    // Nodes are checked whether active or not, and frames beyond the first as well, since they
    // share the pages even though Compose does not draw them.
    if (node.sprite) check(*node.sprite);
    if (node.frames)
        for (const auto& frame : node.frames->frames)
            if (frame.sprite) check(*frame.sprite);
    for (const auto& child : node.children) ExpectClearBorders(child, pages, name);
}

TEST(BakeComposition, SpritesComposedByTheirNodesLookLikeTheDrawing) {
    struct Example {
        std::string resource, svg;
        double differentShare;  // most pixels that may differ from the drawing
    };
    // On a canvas of 500 by 400 this allows 1400 differing pixels.
    constexpr double EDGES = 0.007;  // anti-aliasing where separate sprites meet, more of a coarser picture
    const std::vector<Example> examples{
        {"prefabs/model/bed", "models/hospital/bed.svg", EDGES},
        {"prefabs/model/cabinet", "models/hospital/cabinet.svg", EDGES},
        {"prefabs/model/monitor", "models/hospital/monitor.svg", EDGES},
        {"prefabs/model/cup", "models/everyday/cup.svg", 0.04},  // its fill lies behind the glass by its z
        {"prefabs/model/teddy", "models/everyday/teddy.svg", EDGES},
        {"prefabs/model/looks", "models/characters/looks.svg", EDGES},
        {"prefabs/map/room", "maps/backdrops/room.svg", EDGES},
    };
    // Null when the variable is not set, and then no pictures are written.
    const char* lookDir = std::getenv("MENDWELL_LOOK_DIR");  // where to leave the pictures for a person to see
    for (const auto& [resource, svg, differentShare] : examples) {
        auto nodeFile = test_support::BakedExamples() / (resource + ".json");
        auto model = engine::LoadModelTemplate(nodeFile);
        ASSERT_TRUE(model) << resource;
        RsvgRectangle viewBox{};
        // Must come before Compose, because this call fills in the viewBox.
        Surface whole = RenderWhole(test_support::ContentDir() / svg, model->pixelsPerUnit / 100.0, viewBox);
        Surface composed = Compose(*model, nodeFile.parent_path(), viewBox);
        // A failure here does not stop the loop, so the pictures of the example that differs are
        // still written below.
        EXPECT_LE(DifferentShare(whole.get(), composed.get()), differentShare) << resource;
        std::vector<Surface> pages;
        for (const auto& page : model->pages)
            pages.emplace_back(cairo_image_surface_create_from_png((nodeFile.parent_path() / page.file).c_str()),
                               &cairo_surface_destroy);
        ExpectClearBorders(model->root, pages, resource);
        if (lookDir) {
            std::string stem = std::filesystem::path(resource).filename().string();
            cairo_surface_write_to_png(whole.get(), (std::filesystem::path(lookDir) / (stem + "-drawing.png")).c_str());
            cairo_surface_write_to_png(composed.get(),
                                       (std::filesystem::path(lookDir) / (stem + "-composed.png")).c_str());
        }
    }
}

}  // namespace
