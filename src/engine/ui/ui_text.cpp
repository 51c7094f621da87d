/*
 * Letters a string into a picture through the painter and places that picture as one tinted
 * rectangle inside the node's box.
 */
#include "engine/ui/ui_text.h"

#include "engine/node.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

UITextStyle UIText::Style(float width) const {
    // The alignments run in rows of three, so the remainder is the column: BottomLeft is 6, giving
    // Left.
    static constexpr UITextJustify JUSTIFY[3] = {UITextJustify::Left, UITextJustify::Centre, UITextJustify::Right};
    return {
        fontSize, {color.r, color.g, color.b, 1.0f}, bold, wrap ? width : 0.0f, JUSTIFY[static_cast<int>(align) % 3],
        richText};
}

void UIText::Paint(UIPaintContext& context, const UILayout& layout) {
    float alpha = color.a * stateTint.a * context.alpha;
    if (text.empty() || alpha <= 0.0f) return;
    UISprite picture = context.painter.LetterText(text, Style(layout.rect.Size().x));
    if (picture.size.x <= 0.0f || picture.size.y <= 0.0f) return;

    UIBox rect = layout.rect;
    // The new height goes to the UIRect, but `layout` was measured before it, so this paint's box
    // is rebuilt around the pivot: height 40 and pivot 0.5 give -20 to 20.
    if (UIRect* r = GetNode()->GetComponent<UIRect>(); fitHeight && r && r->anchorMin.y == r->anchorMax.y) {
        r->size.y = picture.size.y;
        rect.min.y = -r->pivot.y * picture.size.y;
        rect.max.y = rect.min.y + picture.size.y;
    }
    int column = static_cast<int>(align) % 3;
    int row = static_cast<int>(align) / 3;
    glm::vec2 spare = rect.Size() - picture.size;
    // y grows upwards, so row 0 takes all the spare height and row 2 none. A picture larger than
    // the box gives negative spare and overhangs.
    glm::vec2 low{rect.min.x + spare.x * 0.5f * static_cast<float>(column),
                  rect.min.y + spare.y * 0.5f * static_cast<float>(2 - row)};
    UIBox placed{low, low + picture.size};
    UILayout at{layout.toScreen, placed};
    Color tint{stateTint.r, stateTint.g, stateTint.b, alpha};
    EmitPolygon(context, RectPolygon(at, picture, placed), picture.texture.get(), tint);
}

std::unique_ptr<Component> UIText::Clone() const {
    auto copy = std::make_unique<UIText>();
    CopyGraphicTo(*copy);
    copy->text = text;
    copy->fontSize = fontSize;
    copy->bold = bold;
    copy->align = align;
    copy->wrap = wrap;
    copy->richText = richText;
    copy->fitHeight = fitHeight;
    return copy;
}

}  // namespace engine
