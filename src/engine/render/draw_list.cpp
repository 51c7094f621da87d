/*
 * Keeps quads and polylines in separate arrays and hands out a painting order for them. Each entry
 * holds depth, space, submission number and an index into its array; a line record in turn names a
 * run in the shared points. Sorting therefore moves only small entries, and the indices stay valid
 * until Clear.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

// Lower-left (1, 2) with size (3, 4) gives (1, 6), (4, 6), (4, 2), (1, 2).
std::array<glm::vec2, 4> Quad::WorldRect(glm::vec2 lowerLeft, glm::vec2 size) {
    return {glm::vec2{lowerLeft.x, lowerLeft.y + size.y}, lowerLeft + size,
            glm::vec2{lowerLeft.x + size.x, lowerLeft.y}, lowerLeft};
}

std::array<glm::vec2, 4> Quad::ScreenRect(glm::vec2 topLeft, glm::vec2 size) {
    return {topLeft, glm::vec2{topLeft.x + size.x, topLeft.y}, topLeft + size,
            glm::vec2{topLeft.x, topLeft.y + size.y}};
}

void DrawList::Add(const Quad& quad) {
    entries.push_back(
        {quad.z, static_cast<uint32_t>(entries.size()), Kind::Quad, quad.space, static_cast<uint32_t>(quads.size())});
    quads.push_back(quad);
}

void DrawList::AddLine(std::span<const glm::vec2> linePoints, const LineStyle& style) {
    if (linePoints.size() < 2) return;
    entries.push_back(
        {style.z, static_cast<uint32_t>(entries.size()), Kind::Line, style.space, static_cast<uint32_t>(lines.size())});
    // The run starts at the point count before the insert below, so this record must be pushed
    // first.
    lines.push_back({style, static_cast<uint32_t>(points.size()), static_cast<uint32_t>(linePoints.size())});
    points.insert(points.end(), linePoints.begin(), linePoints.end());
}

void DrawList::AddOutline(std::span<const glm::vec2> corners, const LineStyle& style) {
    if (corners.size() < 2) return;
    std::vector<glm::vec2> loop(corners.begin(), corners.end());
    loop.push_back(corners.front());
    AddLine(loop, style);
}

void DrawList::Append(const DrawList& other) {
    for (const Entry& entry : other.entries) {
        if (entry.kind == Kind::Quad) {
            // Going through Add and AddLine gives the copies fresh order numbers and indices that
            // fit this list's arrays.
            Add(other.quads[entry.index]);
        } else {
            const LineEntry& line = other.lines[entry.index];
            AddLine(other.LinePoints(line), line.style);
        }
    }
}

void DrawList::Clear() {
    entries.clear();
    quads.clear();
    lines.clear();
    points.clear();
}

std::vector<DrawList::Entry> DrawList::Sorted() const {
    std::vector<Entry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        // World entries at z 1 and 5 and a screen entry at z 9 come out as 5, 1, 9.
        if (a.space != b.space) return a.space == Space::World;
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    return sorted;
}

}  // namespace engine
