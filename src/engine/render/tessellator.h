#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/scene_light.h"
#include "engine/render/view_transform.h"

namespace engine {

/// One corner of a triangle in target pixels, laid out as the graphics layer reads it.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;  // premultiplied when the target blends premultiplied
    float u, v;          // 0..1 across the texture
};

/// Consecutive triangles that share a texture. Their indices count from the batch's first vertex, so that each batch
/// hands the device only its own vertices.
struct Batch {
    const Texture* texture;
    uint32_t firstVertex;
    uint32_t vertexCount;
    uint32_t firstIndex;
    uint32_t indexCount;
};

/// Turns a draw list into triangles: sorting, clipping, culling, the material cuts and the colour arithmetic.
class Tessellator {
public:
    static constexpr Color WATER_TINT{0.62f, 0.84f, 0.98f, 0.78f};  // multiplies the part under water
    static constexpr int BLUR_COPIES = 9;                           // the centre and eight around it
    static constexpr float BLUR_MAX_ALPHA = 0.97f;                  // so that the copies never add up to opaque
    static constexpr int JOIN_SEGMENTS = 8;                         // triangles in a line's round join

    Tessellator(const ViewTransform& view, const SceneLight& light, bool premultiplied);

    void Build(const DrawList& list);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    size_t Culled() const { return culled; }

private:
    struct Corner {
        glm::vec2 p;  // target pixels
        glm::vec2 uv;
    };
    using Polygon = std::vector<Corner>;

    /// Keeps the part of a convex polygon below a horizontal line (larger target y) or above it.
    static void ClipAtHeight(const Polygon& in, float lineY, bool keepBelow, Polygon& out);
    void AddQuad(const Quad& quad);
    void AddLine(std::span<const glm::vec2> points, const LineStyle& style);
    void Emit(const Polygon& polygon, const Texture* texture, const Color& color);
    /// Starts a batch for the texture unless the last one has it; gives the base that new indices count from.
    uint32_t BatchFor(const Texture* texture);
    void CloseBatch();  // takes in the vertices and indices added since
    Vertex MakeVertex(glm::vec2 p, glm::vec2 uv, const Color& color) const;
    glm::vec2 ToTarget(glm::vec2 point, Space space) const;
    float UnitsToPixels(Space space) const;
    bool Visible(glm::vec2 low, glm::vec2 high) const;

    ViewTransform view;
    Color lightColor;  // what lit items are multiplied by
    bool premultiplied;
    glm::vec2 clipLow;  // the logical screen in target pixels
    glm::vec2 clipHigh;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    Polygon scratch, below, above;
    size_t culled = 0;
};

}  // namespace engine
