/*
 * Walks a draw list in sorted order and writes triangles into shared vertex and index arrays,
 * grouped into batches by texture. Each quad or line is moved to target pixels, culled against the
 * logical screen, cut or repeated as its material asks, then appended. Appending follows a fixed
 * order: BatchFor first, then the new vertices and indices, then CloseBatch. The scratch polygons
 * are members reused from item to item, so their contents last no longer than the item being
 * built.
 */
#include "engine/render/tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {
namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Offsets of the blur copies on a unit square ring, the centre first.
constexpr std::array<glm::vec2, Tessellator::BLUR_COPIES> BLUR_OFFSETS{{
    {0, 0},
    {1, 0},
    {-1, 0},
    {0, 1},
    {0, -1},
    {0.7071f, 0.7071f},
    {-0.7071f, 0.7071f},
    {0.7071f, -0.7071f},
    {-0.7071f, -0.7071f},
}};

}  // namespace

// The light is read once here, so a later change to it needs a new tessellator.
Tessellator::Tessellator(const ViewTransform& viewTransform, const SceneLight& light, bool premultipliedBlend)
    : view(viewTransform), lightColor(light.Multiplier()), premultiplied(premultipliedBlend) {
    clipLow = view.Offset();
    clipHigh = clipLow + view.logicalSize * view.Scale();
}

void Tessellator::Build(const DrawList& list) {
    // Results replace those of the last Build, so spans handed out earlier must not be used after
    // this point.
    vertices.clear();
    indices.clear();
    batches.clear();
    culled = 0;
    for (const DrawList::Entry& entry : list.Sorted()) {
        if (entry.kind == DrawList::Kind::Quad) {
            AddQuad(list.QuadAt(entry.index));
        } else {
            const DrawList::LineEntry& line = list.LineAt(entry.index);
            AddLine(list.LinePoints(line), line.style);
        }
    }
}

glm::vec2 Tessellator::ToTarget(glm::vec2 point, Space space) const {
    return view.ScreenToTarget(space == Space::World ? view.WorldToScreen(point) : point);
}

float Tessellator::UnitsToPixels(Space space) const {
    return (space == Space::World ? view.PixelsPerUnit() : 1.0f) * view.Scale();
}

bool Tessellator::Visible(glm::vec2 low, glm::vec2 high) const {
    return high.x >= clipLow.x && low.x <= clipHigh.x && high.y >= clipLow.y && low.y <= clipHigh.y;
}

void Tessellator::ClipAtHeight(const Polygon& in, float lineY, bool keepBelow, Polygon& out) {
    out.clear();
    // Corners exactly on the line count as inside for both halves, so the two parts meet without a
    // gap.
    auto inside = [&](const Corner& c) { return keepBelow ? c.p.y >= lineY : c.p.y <= lineY; };
    for (size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % in.size()];
        bool aIn = inside(a);
        if (aIn) out.push_back(a);
        if (aIn != inside(b)) {
            // One end is inside and the other is not, so their heights differ and the divisor is
            // not zero. An edge from y 10 to y 30 cut at 15 gives t = 0.25, applied to position
            // and texture coordinates alike.
            float t = (lineY - a.p.y) / (b.p.y - a.p.y);
            out.push_back({a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
}

void Tessellator::AddQuad(const Quad& quad) {
    if (quad.space == Space::World && view.camera.Clips(quad.z)) return;
    bool fills = quad.material == Material::Fill || quad.material == Material::WaterFill;
    if (quad.color.a <= 0 || (fills && quad.fill <= 0)) return;

    // Runs in the same order as the corners: top left, top right, bottom right, bottom left. This
    // whole-texture default gives way to the rect, and explicit coordinates override both.
    std::array<glm::vec2, 4> uv{glm::vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (quad.texture && !quad.rect.Empty()) {
        glm::vec2 size{static_cast<float>(quad.texture->Width()), static_cast<float>(quad.texture->Height())};
        glm::vec2 low = glm::vec2{quad.rect.x, quad.rect.y} / size;
        glm::vec2 high = glm::vec2{quad.rect.x + quad.rect.w, quad.rect.y + quad.rect.h} / size;
        uv = {low, glm::vec2{high.x, low.y}, high, glm::vec2{low.x, high.y}};
    }
    if (quad.uvs) uv = *quad.uvs;
    std::array<glm::vec2, 4> p{};
    for (size_t i = 0; i < 4; ++i) p[i] = ToTarget(quad.corners[i], quad.space);

    // Position and texture coordinates shrink together, so the picture is cropped rather than
    // squeezed. With the top at y 100, the bottom at 200 and a vertical fill of 0.25, the top edge
    // moves to 200 + (100 - 200) * 0.25 = 175.
    if (fills && quad.fill < 1) {
        float f = quad.fill;
        if (quad.fillAxis == FillAxis::Vertical) {  // move the top edge down towards the bottom one
            p[0] = p[3] + (p[0] - p[3]) * f, uv[0] = uv[3] + (uv[0] - uv[3]) * f;
            p[1] = p[2] + (p[1] - p[2]) * f, uv[1] = uv[2] + (uv[1] - uv[2]) * f;
        } else {  // move the right edge left towards the left one
            p[1] = p[0] + (p[1] - p[0]) * f, uv[1] = uv[0] + (uv[1] - uv[0]) * f;
            p[2] = p[3] + (p[2] - p[3]) * f, uv[2] = uv[3] + (uv[2] - uv[3]) * f;
        }
    }

    // Blur copies reach past the quad by this much, so the culling box has to grow with them.
    float margin = quad.material == Material::Blur ? quad.blurRadius * UnitsToPixels(quad.space) : 0.0f;
    glm::vec2 low = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])) - margin;
    glm::vec2 high = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3])) + margin;
    if (!Visible(low, high)) {
        ++culled;
        return;
    }

    Color color = quad.color;
    if (quad.lit) color = Multiply(color, lightColor);

    scratch.assign({{p[0], uv[0]}, {p[1], uv[1]}, {p[2], uv[2]}, {p[3], uv[3]}});
    bool water = quad.material == Material::Water || quad.material == Material::WaterFill;
    if (water && quad.space == Space::World) {
        // Taken to target pixels because the polygon is already there; the cut is horizontal on
        // the target even when the quad is turned.
        float lineY = ToTarget({0, quad.waterHeight}, Space::World).y;
        ClipAtHeight(scratch, lineY, true, below);
        ClipAtHeight(scratch, lineY, false, above);
        Emit(above, quad.texture, color);
        Emit(below, quad.texture, Multiply(color, WATER_TINT));
        return;
    }
    if (quad.material == Material::Blur && margin > 0) {
        // Nine copies laid over one another at this alpha add up to the wanted one: for 0.5 each
        // gets 1 - 0.5^(1/9), about 0.074. At a full alpha of 1 each copy would be opaque and the
        // last would hide the rest, hence the cap.
        float copyAlpha = 1.0f - std::pow(1.0f - std::min(color.a, BLUR_MAX_ALPHA), 1.0f / BLUR_COPIES);
        // Copied so that each offset starts from the unshifted corners in scratch instead of
        // adding to the previous one.
        Polygon shifted = scratch;
        for (glm::vec2 offset : BLUR_OFFSETS) {
            for (size_t i = 0; i < shifted.size(); ++i) shifted[i].p = scratch[i].p + offset * margin;
            Emit(shifted, quad.texture, WithAlpha(color, copyAlpha));
        }
        return;
    }
    Emit(scratch, quad.texture, color);
}

void Tessellator::AddLine(std::span<const glm::vec2> points, const LineStyle& style) {
    if (style.space == Space::World && view.camera.Clips(style.z)) return;
    float radius = style.width * 0.5f * UnitsToPixels(style.space);
    if (radius <= 0 || style.color.a <= 0) return;

    scratch.clear();
    // With no points the box stays inside out, fails the test below and is counted as culled, so
    // no empty batch is started.
    glm::vec2 low{INFINITY}, high{-INFINITY};
    for (glm::vec2 point : points) {
        glm::vec2 p = ToTarget(point, style.space);
        low = glm::min(low, p), high = glm::max(high, p);
        scratch.push_back({p, {0, 0}});
    }
    if (!Visible(low - radius, high + radius)) {
        ++culled;
        return;
    }
    Color color = style.color;
    if (style.lit) color = Multiply(color, lightColor);

    // Segments as quads and a round cap on every point. Where they overlap a translucent line looks denser, which
    // cables and traces, drawn opaque, never show.
    uint32_t base = BatchFor(nullptr);
    auto first = static_cast<uint32_t>(vertices.size());
    auto addVertex = [&](glm::vec2 p) {
        // Indices count from the batch's start. If the batch began at vertex 100 and this line
        // begins at 120, base is 20 and the line's third vertex gets index 22.
        auto index = static_cast<uint32_t>(vertices.size()) - first + base;
        vertices.push_back(MakeVertex(p, {0, 0}, color));
        return index;
    };
    for (size_t i = 0; i + 1 < scratch.size(); ++i) {
        glm::vec2 a = scratch[i].p, b = scratch[i + 1].p;
        glm::vec2 along = b - a;
        float length = glm::length(along);
        // Repeated points have no direction to build a side from, and dividing by their length
        // would fail; the caps still draw them, so a line of one point becomes a dot.
        if (length <= 0) continue;
        glm::vec2 side = glm::vec2{-along.y, along.x} / length * radius;
        uint32_t corner = addVertex(a + side);
        addVertex(b + side), addVertex(b - side), addVertex(a - side);
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    for (const Corner& c : scratch) {
        uint32_t centre = addVertex(c.p);
        for (int k = 0; k < JOIN_SEGMENTS; ++k) {
            float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / JOIN_SEGMENTS;
            addVertex(c.p + glm::vec2{std::cos(angle), std::sin(angle)} * radius);
            // The last triangle returns to the first rim vertex: with the centre at 20 the rim is
            // 21 to 28, and k = 7 gives 20, 28, 21.
            uint32_t next = k + 1 < JOIN_SEGMENTS ? centre + 2 + static_cast<uint32_t>(k) : centre + 1;
            indices.insert(indices.end(), {centre, centre + 1 + static_cast<uint32_t>(k), next});
        }
    }
    CloseBatch();
}

Vertex Tessellator::MakeVertex(glm::vec2 p, glm::vec2 uv, const Color& color) const {
    // Alpha itself is written unscaled in both modes.
    float k = premultiplied ? color.a : 1.0f;
    return {p.x, p.y, ToByte(color.r * k), ToByte(color.g * k), ToByte(color.b * k), ToByte(color.a), uv.x, uv.y};
}

void Tessellator::Emit(const Polygon& polygon, const Texture* texture, const Color& color) {
    // A clipped half can come back empty when the quad lies wholly on one side of the water line.
    if (polygon.size() < 3) return;
    uint32_t base = BatchFor(texture);
    for (const Corner& c : polygon) vertices.push_back(MakeVertex(c.p, c.uv, color));
    // A fan around the first corner, which is right for convex polygons: four corners give (0, 1,
    // 2) and (0, 2, 3).
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
    CloseBatch();
}

uint32_t Tessellator::BatchFor(const Texture* texture) {
    auto vertexCount = static_cast<uint32_t>(vertices.size());
    // Only the last batch is considered, since joining an earlier one would break the drawing
    // order.
    if (batches.empty() || batches.back().texture != texture)
        batches.push_back({texture, vertexCount, 0, static_cast<uint32_t>(indices.size()), 0});
    return vertexCount - batches.back().firstVertex;
}

void Tessellator::CloseBatch() {
    Batch& batch = batches.back();
    // Counts are worked out afresh from the batch's start, so closing a batch again after more was
    // added simply extends it.
    batch.vertexCount = static_cast<uint32_t>(vertices.size()) - batch.firstVertex;
    batch.indexCount = static_cast<uint32_t>(indices.size()) - batch.firstIndex;
}

}  // namespace engine
