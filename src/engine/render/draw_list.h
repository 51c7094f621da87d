#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace engine {

/// How a quad is drawn. None needs a shader: each is cuts of the quad or extra copies. Light is separate, so that a
/// fill or a thing in water darkens with the room like everything else.
enum class Material : uint8_t {
    Plain,      // picture times colour
    Fill,       // only the part up to the fill amount
    Water,      // the part below the water height tinted and a little transparent
    WaterFill,  // a fill, then cut at the water height
    Blur,       // a few offset copies at low alpha
};

enum class FillAxis : uint8_t {
    Vertical,    // from the picture's bottom edge up
    Horizontal,  // from the picture's left edge to the right
};

/// World units with y up, or screen pixels of the logical screen with y down, drawn after the whole world.
enum class Space : uint8_t { World, Screen };

/// A part of a texture in texture pixels, y down from its top row. Empty means the whole texture.
struct TexRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
};

/// One textured quad. Corners are the picture's top-left, top-right, bottom-right and bottom-left, in that order.
struct Quad {
    std::array<glm::vec2, 4> corners{};
    const Texture* texture = nullptr;  // none: a flat colour; it must outlive the drawing of the list
    TexRect rect;
    /// Texture coordinates of the four corners (0..1), for quads that are no upright cut of a rectangle (the wedges of
    /// a radial fill); when set they win over `rect`.
    std::optional<std::array<glm::vec2, 4>> uvs;
    Color color;
    double z = 0;  // larger is farther; drawn far to near
    Material material = Material::Plain;
    bool lit = false;  // times the scene light
    FillAxis fillAxis = FillAxis::Vertical;
    Space space = Space::World;
    float fill = 1;         // 0..1, for Fill and WaterFill
    float waterHeight = 0;  // world y of the water line, for Water and WaterFill
    float blurRadius = 0;   // offset of the copies, in the quad's own space units, for Blur

    /// Corners of an upright rectangle given by its lower-left point and size in world units.
    static std::array<glm::vec2, 4> WorldRect(glm::vec2 lowerLeft, glm::vec2 size);
    /// Corners of an upright rectangle given by its top-left point and size in screen pixels.
    static std::array<glm::vec2, 4> ScreenRect(glm::vec2 topLeft, glm::vec2 size);
};

/// A polyline drawn as triangles, with round joins and ends.
struct LineStyle {
    float width = 0.05f;  // in the line's space units
    Color color;
    double z = 0;
    bool lit = false;
    Space space = Space::World;
};

/// What a frame draws: filled by the frame, sorted by depth when it is drawn. Ties keep submission order.
class DrawList {
public:
    enum class Kind : uint8_t { Quad, Line };
    struct Entry {
        double z;
        uint32_t order;  // submission order, to keep ties stable
        Kind kind;
        Space space;
        uint32_t index;  // into the quads or the lines
    };
    struct LineEntry {
        LineStyle style;
        uint32_t first;  // into the points
        uint32_t count;
    };

    void Add(const Quad& quad);
    void AddLine(std::span<const glm::vec2> points, const LineStyle& style);
    /// A closed outline through the corners, as debug boxes are drawn.
    void AddOutline(std::span<const glm::vec2> corners, const LineStyle& style);
    /// Adds every entry of another list, in its order.
    void Append(const DrawList& other);
    void Clear();

    size_t Size() const { return entries.size(); }
    const Quad& QuadAt(uint32_t index) const { return quads[index]; }
    const LineEntry& LineAt(uint32_t index) const { return lines[index]; }
    std::span<const glm::vec2> LinePoints(const LineEntry& line) const {
        return std::span(points).subspan(line.first, line.count);
    }
    /// World entries far to near, then screen entries likewise.
    std::vector<Entry> Sorted() const;

private:
    std::vector<Entry> entries;
    std::vector<Quad> quads;
    std::vector<LineEntry> lines;
    std::vector<glm::vec2> points;
};

}  // namespace engine
