#pragma once
#include <optional>
#include <string_view>

namespace bake {

/// A 2D affine map in SVG's column form: x' = a x + c y + e, y' = b x + d y + f (SVG pixels, y down).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    /// This map applied after `inner`.
    Affine operator*(const Affine& inner) const;
    bool IsAxisAligned() const;
};

/// Parses an SVG transform list ("translate(0 -33) rotate(28 20 14)"); nothing for a malformed one.
std::optional<Affine> ParseTransform(std::string_view text);

/// A node's placement in units (100 SVG pixels, y up, degrees counter-clockwise). A mirror goes on x.
struct Placement {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// Nothing when the map skews, which a node's rotation and scale cannot express.
std::optional<Placement> Decompose(const Affine& svgMap);

}  // namespace bake
