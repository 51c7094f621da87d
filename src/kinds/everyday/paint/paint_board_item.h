#pragma once
#include <glm/vec2.hpp>

#include "data/color32.h"
#include "engine/object.h"
#include "engine/render/texture.h"
#include "items/base_item.h"
#include "kinds/everyday/paint/paint_canvas.h"

namespace engine {
class SpriteRenderer;
}

/// A drawing board on the wall: a finger leaves strokes in the board's colour, a paint brush in its own, and the board
/// sponge wipes it white. One finger draws at a time. The drawing is kept with the board.
///
/// The drawing surface is the model's child "Paper", centred on its node, at 100 pixels a unit: until the first
/// stroke it shows its own picture, then the drawing.
class PaintBoardItem : public BaseItem {
public:
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    /// Only sends the drawing to the screen: the board is never dragged.
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// A stroke of one finger: down, moves, up. Another finger's stroke is ignored until this one is up.
    void PaintDown(const TouchEventData& touch, Color32 color);
    void PaintMove(const TouchEventData& touch, Color32 color);
    void PaintUp(const TouchEventData& touch, Color32 color);
    /// Wipes white the rectangle between two world points, the lower-left one first.
    void Eraser(glm::vec2 startPoint, glm::vec2 endPoint);

    /// The drawing's pixel under a world point, kept on the board.
    glm::ivec2 PixelAt(glm::vec2 point) const;
    const PaintCanvas& Canvas() const { return canvas; }
    /// The drawing as the screen shows it now: false until the first stroke of a new board.
    bool ShowsDrawing() const { return texture != nullptr; }
    int Uploads() const { return uploads; }

    Color32 paintColor;  // the finger's colour

private:
    void UpdateTexture();
    void Paint(glm::vec2 from, glm::vec2 to, Color32 color);
    /// Marks the rows between two pixel rows, and a brush's reach around them, to go to the screen.
    void MarkRows(float fromY, float toY, int reach);

    engine::Handle<engine::Node> paper;
    engine::Handle<engine::SpriteRenderer> paperSprite;
    engine::WritableTexturePtr texture;  // made with the first upload
    PaintCanvas canvas;
    glm::vec2 scale{1.0f};      // the model's
    glm::vec2 boardSize{0.0f};  // world units
    bool textureNeedsUpdate = false;
    int changedFrom = 0, changedTo = 0;  // the drawing's rows painted since the last upload; none when equal
    int clrFingerId = -1;                // the finger drawing, -1 when none
    glm::vec2 oldUV{0.0f}, curUV{0.0f};  // pixels
    int uploads = 0;
};
