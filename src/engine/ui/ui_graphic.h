#pragma once
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// What a graphic is drawn with: the painter, the product of the group alphas above it and the clip, screen pixels.
struct UIPaintContext {
    UIPainter& painter;
    float alpha = 1.0f;
    std::optional<UIBox> clip;
};

/// Something the canvas draws on its node's rectangle and can hit there.
class UIGraphic : public Component {
public:
    Color color;
    /// Whether a finger on it counts as being on the UI; a full-screen transparent image with it set is a touch
    /// blocker.
    bool raycastTarget = true;
    /// Multiplies the colour; a button sets it while it is held.
    Color stateTint;

    virtual void Paint(UIPaintContext& context, const UILayout& layout) = 0;

protected:
    Color DrawColor(float alpha) const;
    void CopyGraphicTo(UIGraphic& copy) const;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite or a plain colour stretched over the node's rectangle, optionally shown only in part.
class UIImage : public UIGraphic {
public:
    UISprite sprite;
    FillMethod fillMethod = FillMethod::None;
    /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    /// Radial: the sweep starts pointing 0 down, 1 left, 2 up, 3 right.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial only
    float fillAmount = 1.0f;    // 0..1

    /// The node's rectangle takes the sprite's own size.
    void SetNativeSize();

    void Paint(UIPaintContext& context, const UILayout& layout) override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
