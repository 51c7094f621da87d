/*
 * Turns SVG transform text into one matrix and splits such a matrix into a node's placement.
 * ParseTransform cuts the text into functions, has ParseNumbers and MakeFunction build a matrix
 * for each, and multiplies them from left to right. Decompose changes pixels with y down into
 * units with y up, and gives nothing for a map that is flat or skewed.
 */
#include "affine.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake {

namespace {

constexpr double PIXELS_PER_UNIT = 100.0;
constexpr double TOLERANCE = 1e-6;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

Affine Translate(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

Affine Rotate(double degrees) {
    double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {c, s, -s, c, 0, 0};
}

bool IsSeparator(char ch) {
    return ch == ' ' || ch == ',' || ch == '\t' || ch == '\n' || ch == '\r';
}

/// Reads the numbers between the brackets of one transform function.
std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        while (at < end && IsSeparator(*at)) ++at;
        if (at == end) return numbers;
        // from_chars takes a minus sign but no plus, so a plus is stepped over first.
        if (*at == '+') ++at;
        double value = 0;
        auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{}) return std::nullopt;
        numbers.push_back(value);
        // Separators are optional: "10-5" reads as 10, then -5.
        at = next;
    }
}

std::optional<Affine> MakeFunction(std::string_view name, const std::vector<double>& n) {
    size_t count = n.size();
    if (name == "matrix" && count == 6) return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && (count == 1 || count == 2)) return Translate(n[0], count == 2 ? n[1] : 0);
    if (name == "scale" && (count == 1 || count == 2)) return Affine{n[0], 0, 0, count == 2 ? n[1] : n[0], 0, 0};
    if (name == "rotate" && count == 1) return Rotate(n[0]);
    // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) leaves the point (10,
    // 0) where it is.
    if (name == "rotate" && count == 3) return Translate(n[1], n[2]) * Rotate(n[0]) * Translate(-n[1], -n[2]);
    if (name == "skewX" && count == 1) return Affine{1, 0, std::tan(Radians(n[0])), 1, 0, 0};
    if (name == "skewY" && count == 1) return Affine{1, std::tan(Radians(n[0])), 0, 1, 0, 0};
    return std::nullopt;
}

}  // namespace

Affine Affine::operator*(const Affine& r) const {
    return {a * r.a + c * r.b, b * r.a + d * r.b,     a * r.c + c * r.d,
            b * r.c + d * r.d, a * r.e + c * r.f + e, b * r.e + d * r.f + f};
}

// Half turns and mirrors pass, but a quarter turn does not, as its b and c are 1 and -1.
bool Affine::IsAxisAligned() const {
    return std::abs(b) < TOLERANCE && std::abs(c) < TOLERANCE;
}

std::optional<Affine> ParseTransform(std::string_view text) {
    Affine result;
    size_t at = 0;
    while (true) {
        while (at < text.size() && IsSeparator(text[at])) ++at;
        if (at == text.size()) return result;
        size_t open = text.find('(', at);
        size_t close = text.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        std::string_view name = text.substr(at, open - at);
        while (!name.empty() && IsSeparator(name.back())) name.remove_suffix(1);
        auto numbers = ParseNumbers(text.substr(open + 1, close - open - 1));
        if (!numbers) return std::nullopt;
        auto function = MakeFunction(name, *numbers);
        if (!function) return std::nullopt;
        // The new function goes on the right, so the last one written acts on a point first:
        // "translate(10 0) scale(2)" takes x = 1 to 12.
        result = result * *function;
        at = close + 1;
    }
}

std::optional<Placement> Decompose(const Affine& m) {
    // The same map in units with y up: flip y on both sides, so the linear part becomes [a -c; -b d].
    double ua = m.a, ub = -m.b, uc = -m.c, ud = m.d;
    double determinant = ua * ud - ub * uc;
    double length = std::hypot(ua, ub);
    // An x axis shrunk to nothing has no angle and would mean dividing by zero below.
    if (length < TOLERANCE || std::abs(determinant) < TOLERANCE) return std::nullopt;
    Placement p;
    p.x = m.e / PIXELS_PER_UNIT;
    p.y = -m.f / PIXELS_PER_UNIT;
    p.scaleX = determinant < 0 ? -length : length;
    // Dividing by the signed scale takes the mirror out of the angle: scale(-1 1) gives scaleX -1
    // and rotation 0, while scale(1 -1) gives scaleX -1 and rotation 180.
    double angle = std::atan2(ub / p.scaleX, ua / p.scaleX);
    p.scaleY = determinant / p.scaleX;
    // The second column must be the first turned a quarter, or the map skews.
    if (std::abs(uc + p.scaleY * std::sin(angle)) > TOLERANCE * 100 ||
        std::abs(ud - p.scaleY * std::cos(angle)) > TOLERANCE * 100)
        return std::nullopt;
    p.rotation = angle * 180.0 / std::numbers::pi;
    if (std::abs(p.rotation) < TOLERANCE) p.rotation = 0;
    return p;
}

}  // namespace bake
