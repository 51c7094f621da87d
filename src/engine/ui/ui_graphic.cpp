/*
 * Turns an image's settings into polygons in the node's own space and hands them to EmitPolygon.
 * Paint works out the tinted colour, leaves early when nothing would show, then either trims the
 * rectangle along one axis or lets PaintRadial build a fan of triangles around the centre.
 */
#include "engine/ui/ui_graphic.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/node.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

constexpr float TAU = glm::two_pi<float>();

// Where a ray from the centre at this angle leaves the square of half-side 1.
glm::vec2 SquareEdge(float radians) {
    glm::vec2 d(std::cos(radians), std::sin(radians));
    // Dividing by the larger component puts that one at 1 or -1: 45 degrees gives (1, 1), the
    // square's corner.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

float Wrap(float radians) {
    float w = std::fmod(radians, TAU);
    return w < 0.0f ? w + TAU : w;
}

void PaintRadial(UIPaintContext& context, const UILayout& layout, const UIImage& image, const Color& color) {
    static constexpr float START_ANGLE[4] = {-glm::half_pi<float>(), glm::pi<float>(), glm::half_pi<float>(), 0.0f};
    float start = START_ANGLE[std::clamp(image.fillOrigin, 0, 3)];
    float sweep = std::min(image.fillAmount, 1.0f) * TAU;
    float turn = image.fillClockwise ? -1.0f : 1.0f;

    // The outline runs along the rectangle from the start ray through each corner passed to the end ray.
    std::vector<float> steps{0.0f};
    for (int k = 0; k < 4; ++k) {
        float corner = glm::quarter_pi<float>() + static_cast<float>(k) * glm::half_pi<float>();
        // How far the sweep travels from the start ray to this corner, in 0 to a full turn
        // whichever way it runs. Starting up and clockwise with half filled, the corners lie at
        // 45, 135, 225 and 315 degrees along; the first two fall inside the 180 degree sweep,
        // which gives three wedges.
        float along = Wrap(turn * (corner - start));
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    // Corners are met in a fixed order, not in that of the sweep, and each wedge needs
    // neighbouring steps.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    glm::vec2 centre = layout.rect.Centre();
    glm::vec2 half = layout.rect.Size() * 0.5f;
    UIVertex middle = MakeVertex(layout, image.sprite, centre);
    const Texture* texture = image.sprite.texture.get();
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        glm::vec2 a = centre + SquareEdge(start + turn * steps[i]) * half;
        glm::vec2 b = centre + SquareEdge(start + turn * steps[i + 1]) * half;
        UIPolygon wedge{middle, MakeVertex(layout, image.sprite, a), MakeVertex(layout, image.sprite, b)};
        EmitPolygon(context, wedge, texture, color);
    }
}

}  // namespace

Color UIGraphic::DrawColor(float alpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * alpha};
}

void UIGraphic::CopyGraphicTo(UIGraphic& copy) const {
    // stateTint is left out, so a copy made while a button is held does not start darkened.
    copy.color = color;
    copy.raycastTarget = raycastTarget;
}

void UIImage::SetNativeSize() {
    if (UIRect* rect = GetNode()->GetComponent<UIRect>()) rect->size = sprite.size;
}

void UIImage::Paint(UIPaintContext& context, const UILayout& layout) {
    Color drawn = DrawColor(context.alpha);
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (drawn.a <= 0.0f || (fillMethod != FillMethod::None && amount <= 0.0f)) return;
    const Texture* texture = sprite.texture.get();
    UIBox part = layout.rect;
    glm::vec2 size = layout.rect.Size();
    switch (fillMethod) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            // Only the drawn part shrinks; texture places still come from the whole layout, so the
            // sprite is cut and not squeezed. At width 200 and amount 0.25, origin 0 keeps the
            // first 50 pixels and any other value the last 50.
            if (fillOrigin == 0)
                part.max.x = part.min.x + size.x * amount;
            else
                part.min.x = part.max.x - size.x * amount;
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 0)
                part.max.y = part.min.y + size.y * amount;
            else
                part.min.y = part.max.y - size.y * amount;
            break;
        case FillMethod::Radial:
            PaintRadial(context, layout, *this, drawn);
            return;
    }
    EmitPolygon(context, RectPolygon(layout, sprite, part), texture, drawn);
}

std::unique_ptr<Component> UIImage::Clone() const {
    auto copy = std::make_unique<UIImage>();
    CopyGraphicTo(*copy);
    copy->sprite = sprite;
    copy->fillMethod = fillMethod;
    copy->fillOrigin = fillOrigin;
    copy->fillClockwise = fillClockwise;
    copy->fillAmount = fillAmount;
    return copy;
}

}  // namespace engine
