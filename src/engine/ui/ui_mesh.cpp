#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Keeps the side of the polygon where `inside` holds, cutting edges where `cut` says how far along they cross.
template <typename Inside, typename Cut>
UIPolygon ClipSide(const UIPolygon& in, Inside inside, Cut cut) {
    UIPolygon out;
    for (size_t i = 0; i < in.size(); ++i) {
        const UIVertex& a = in[i];
        const UIVertex& b = in[(i + 1) % in.size()];
        bool aIn = inside(a.position);
        bool bIn = inside(b.position);
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            float t = cut(a.position, b.position);
            out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return out;
}

// A corner that lies on the clip's edge comes out twice; a repeated corner would spoil the quads made from it.
void DropRepeats(UIPolygon& p) {
    constexpr float SAME = 1e-4f;  // screen pixels
    auto same = [](const UIVertex& a, const UIVertex& b) { return glm::distance(a.position, b.position) < SAME; };
    p.erase(std::unique(p.begin(), p.end(), same), p.end());
    while (p.size() > 1 && same(p.front(), p.back())) p.pop_back();
}

}  // namespace

UIVertex MakeVertex(const UILayout& layout, const UISprite& sprite, glm::vec2 local) {
    glm::vec2 size = layout.rect.Size();
    glm::vec2 f{size.x > 0.0f ? (local.x - layout.rect.min.x) / size.x : 0.0f,
                size.y > 0.0f ? (local.y - layout.rect.min.y) / size.y : 0.0f};
    glm::vec2 uv = sprite.uvMin + glm::vec2(f.x, 1.0f - f.y) * (sprite.uvMax - sprite.uvMin);
    return {layout.ToScreen(local), uv};
}

UIPolygon RectPolygon(const UILayout& layout, const UISprite& sprite, const UIBox& part) {
    return {MakeVertex(layout, sprite, part.min), MakeVertex(layout, sprite, {part.max.x, part.min.y}),
            MakeVertex(layout, sprite, part.max), MakeVertex(layout, sprite, {part.min.x, part.max.y})};
}

UIPolygon ClipToBox(const UIPolygon& polygon, const UIBox& box) {
    UIPolygon p = polygon;
    for (int axis = 0; axis < 2 && !p.empty(); ++axis) {
        float low = box.min[axis];
        float high = box.max[axis];
        p = ClipSide(
            p, [&](glm::vec2 v) { return v[axis] >= low; },
            [&](glm::vec2 a, glm::vec2 b) { return (low - a[axis]) / (b[axis] - a[axis]); });
        if (p.empty()) break;
        p = ClipSide(
            p, [&](glm::vec2 v) { return v[axis] <= high; },
            [&](glm::vec2 a, glm::vec2 b) { return (high - a[axis]) / (b[axis] - a[axis]); });
    }
    DropRepeats(p);
    return p;
}

void EmitPolygon(UIPaintContext& context, const UIPolygon& polygon, const Texture* texture, const Color& color) {
    const UIPolygon& shape = context.clip ? ClipToBox(polygon, *context.clip) : polygon;
    size_t n = shape.size();
    if (n < 3) return;
    // A fan of quads: any four corners of a convex polygon, taken in order, are a convex quad.
    for (size_t i = 1; i + 1 < n; i += 2) {
        size_t last = i + 2 < n ? i + 2 : i + 1;
        UIQuad quad;
        quad.texture = texture;
        quad.color = color;
        const size_t order[4] = {0, i, i + 1, last};
        for (int k = 0; k < 4; ++k) {
            quad.corners[k] = shape[order[k]].position;
            quad.uvs[k] = shape[order[k]].uv;
        }
        context.painter.DrawQuad(quad);
    }
}

}  // namespace engine
