#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_graphic.h"

namespace engine {

/// A stretch of text with one look, as rich text marks it.
struct TextSpan {
    std::string text;
    float size = 0.0f;
    bool bold = false;
    std::optional<Color> color;  // none: the text's own colour
};

/// Splits rich text into spans. Understood: <b>...</b>, <color=#RRGGBB>...</color> (or #RRGGBBAA) and
/// <size=N>...</size>; anything else in angle brackets is shown as written, and a closing mark with nothing open is
/// dropped.
std::vector<TextSpan> ParseRichText(std::string_view text, float baseSize, bool rich);

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// Lettering laid out in the node's rectangle.
class UIText : public UIGraphic {
  public:
    UIText() { raycastTarget = false; }

    std::string text;
    float fontSize = 32.0f;  // canvas pixels
    TextAlign align = TextAlign::Centre;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;  // times each line's height
    /// The node's rectangle takes the height of the laid-out text, keeping its top where it is set by the pivot.
    bool fitHeight = false;

    /// One placed piece of a laid-out line, in the node's own space measured from its rectangle's top left, y down.
    struct Piece {
        std::string text;
        UIFont font;
        std::optional<Color> color;
        glm::vec2 topLeft;
        glm::vec2 size;
    };
    /// Lays the text out with the painter's measurements; kept until the text, its settings or its width change.
    const std::vector<Piece>& Layout(UIPainter& painter, float width);
    float LaidOutHeight() const { return laidOutHeight; }

    void Paint(UIPaintContext& context, const UILayout& layout) override;
    std::unique_ptr<Component> Clone() const override;

  private:
    struct Key {
        std::string text;
        float fontSize, width, lineSpacing;
        bool wrap, richText;
        TextAlign align;
        const UIPainter* painter;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> laidOutFor;
    std::vector<Piece> pieces;
    float laidOutHeight = 0.0f;
};

}  // namespace engine
