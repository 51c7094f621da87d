#pragma once
#include <string>

#include "engine/ui/ui_graphic.h"

namespace engine {

/// Where a text's picture sits in its rectangle: top, middle or bottom; left, centre or right.
enum class UITextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// Lettering in the node's rectangle, lettered by the drawing layer. The graphic's colour is that of the text that no
/// rich-text mark colours.
class UIText : public UIGraphic {
public:
    UIText() { raycastTarget = false; }

    std::string text;
    float fontSize = 32.0f;  // canvas pixels
    bool bold = false;
    UITextAlign align = UITextAlign::Centre;
    bool wrap = true;  // at the rectangle's width
    bool richText = true;
    /// The node's rectangle takes the height of the lettering (unless it is stretched upright), the pivot staying put.
    bool fitHeight = false;

    UITextStyle Style(float width) const;
    void Paint(UIPaintContext& context, const UILayout& layout) override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
