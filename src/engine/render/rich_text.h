#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

/// A stretch of text in one look.
struct TextSpan {
    std::string text;  // UTF-8; may hold line breaks
    Color color;
    float size = 0;  // logical pixels
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

/// Reads the small markup of later screens: <b>...</b>, <color=#RRGGBB>...</color>, <size=N>...</size>, nested, and
/// line breaks as they stand. A tag it does not know, or one left open or closed out of turn, reads as plain text
/// up to its end.
std::vector<TextSpan> ParseRichText(std::string_view markup, const TextSpan& base);

}  // namespace engine
