/*
 * Keeps the drawing in a pixel canvas in memory and copies it to a texture of the board's own.
 * Strokes and wipes change the canvas and mark the rows they touched; the frame's tick then copies
 * those rows once, however many strokes there were. Saving reads the canvas, so it does not depend
 * on the texture. One finger at a time owns the stroke.
 */
#include "kinds/everyday/paint/paint_board_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/archive_object.h"
#include "data/compressor.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/attribute_name.h"
#include "items/touch_event_data.h"

namespace {

constexpr int NO_FINGER = -1;

}  // namespace

void PaintBoardItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    paintColor = Archive().color;
    if (model) {
        scale = glm::vec2(model->LocalScale());
        paper.Reset(model->Find("Paper"));
    }
    engine::SpriteRenderer* renderer = paper ? paper->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Without a paper sprite paperSprite stays empty, and UpdateTexture then does nothing.
    if (!renderer || !renderer->sprite) return;
    paperSprite.Reset(renderer);
    glm::vec2 size = renderer->sprite->size * PIXELS_PER_UNIT;
    canvas.Reset(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    // The size in units, rounded down to whole scaled pixels: a canvas 101 wide at scale 1.5 gives
    // 151.5, so 151 pixels, before the division.
    boardSize = glm::vec2(std::floor(scale.x * static_cast<float>(canvas.Width())),
                          std::floor(scale.y * static_cast<float>(canvas.Height()))) /
                PIXELS_PER_UNIT;
    // Text that is no drawing of this board (not Base64, damaged, another size) leaves it white and unpainted.
    if (Archive().pixels.empty()) return;
    std::optional<std::string> stored = Compressor::UncompressToBytes(Archive().pixels);
    if (stored && canvas.Load(*stored)) {
        MarkRows(0.0f, static_cast<float>(canvas.Height()), 0);
        textureNeedsUpdate = true;
        UpdateTexture();
    }
}

void PaintBoardItem::LateTick() {
    UpdateTexture();
}

void PaintBoardItem::UpdateTexture() {
    if (!textureNeedsUpdate || !paperSprite) return;
    textureNeedsUpdate = false;
    if (!texture) {
        engine::Graphics* graphics = engine::Graphics::Find();
        if (!graphics) return;
        texture = graphics->GetDisplay().CreateWritable(canvas.Width(), canvas.Height(),
                                                        engine::PixelLayout::RgbBottomUp, "paint board " + Id());
        if (!texture) return;
        // The sprite is copied first, so that the new texture shows on this board and not on
        // others that share the original sprite.
        auto drawn = std::make_shared<engine::Sprite>(*paperSprite->sprite);
        drawn->texture = texture->GetTexture();
        drawn->rect = engine::TexRect{0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())};
        paperSprite->sprite = std::move(drawn);
        MarkRows(0.0f, static_cast<float>(canvas.Height()), 0);  // a new texture takes the whole drawing
    }
    size_t rowBytes = static_cast<size_t>(canvas.Width()) * PaintCanvas::BYTES_PER_PIXEL;
    // The range is half open: rows 10 to 14 copy 10, 11, 12 and 13. Equal ends mean that nothing
    // is waiting.
    auto first = canvas.Pixels().begin() + static_cast<std::ptrdiff_t>(changedFrom * rowBytes);
    auto end = canvas.Pixels().begin() + static_cast<std::ptrdiff_t>(changedTo * rowBytes);
    std::copy(first, end, texture->Pixels().begin() + static_cast<std::ptrdiff_t>(changedFrom * rowBytes));
    texture->MarkRowsChanged(changedFrom, changedTo);
    changedFrom = changedTo = 0;
    ++uploads;
}

// Widens the single waiting range to take in a stroke and the brush's reach around it. From y 20
// to 12 with a reach of 5 it gives rows 7 to 25; if 30 to 39 were already waiting, the range
// becomes 7 to 39, with the rows between copied too.
void PaintBoardItem::MarkRows(float fromY, float toY, int reach) {
    int first = std::max(static_cast<int>(std::min(fromY, toY)) - reach, 0);
    int end = std::min(static_cast<int>(std::max(fromY, toY)) + reach + 1, canvas.Height());
    if (first >= end) return;
    if (changedFrom < changedTo) {
        first = std::min(first, changedFrom);
        end = std::max(end, changedTo);
    }
    changedFrom = first;
    changedTo = end;
}

// The three touch events are not passed on to BaseItem; a touch on the board goes to painting
// instead.
void PaintBoardItem::TouchDown(TouchEventData& touch) {
    PaintDown(touch, paintColor);
}

void PaintBoardItem::TouchMove(TouchEventData& touch) {
    PaintMove(touch, paintColor);
}

void PaintBoardItem::TouchUp(TouchEventData& touch) {
    PaintUp(touch, paintColor);
}

// Measures from the board's lower left corner and undoes the model's scale. In the example of 151
// scaled pixels, the centre gives 75.5 / 1.5 = 50.3, so column 50. Points off the board are drawn
// to its edge, and the result can equal the width or height itself.
glm::ivec2 PaintBoardItem::PixelAt(glm::vec2 point) const {
    glm::vec2 centre = paper ? glm::vec2(paper->Position()) : glm::vec2(GetNode()->Position());
    glm::vec2 pixel = (point - centre + boardSize * 0.5f) * PIXELS_PER_UNIT / scale;
    return glm::ivec2(std::clamp(static_cast<int>(pixel.x), 0, canvas.Width()),
                      std::clamp(static_cast<int>(pixel.y), 0, canvas.Height()));
}

void PaintBoardItem::PaintDown(const TouchEventData& touch, Color32 color) {
    // A second finger is ignored until the first one lifts.
    if (clrFingerId != NO_FINGER) return;
    clrFingerId = touch.fingerId;
    curUV = glm::vec2(PixelAt(touch.curPos));
    oldUV = curUV;
    // Start and end are the same point, so a mere tap leaves a dot.
    Paint(curUV, curUV, color);
}

void PaintBoardItem::PaintMove(const TouchEventData& touch, Color32 color) {
    if (touch.fingerId != clrFingerId) return;
    // Each move joins on to the last point, so a fast finger leaves a line and not separate dots.
    oldUV = curUV;
    curUV = glm::vec2(PixelAt(touch.curPos));
    Paint(oldUV, curUV, color);
}

void PaintBoardItem::PaintUp(const TouchEventData& touch, Color32 color) {
    if (touch.fingerId != clrFingerId) return;
    // The last stretch is painted before the finger is given up, since PaintMove accepts the
    // owning finger only.
    PaintMove(touch, color);
    clrFingerId = NO_FINGER;
}

void PaintBoardItem::Paint(glm::vec2 from, glm::vec2 to, Color32 color) {
    canvas.Paint(from, to, color);
    MarkRows(from.y, to.y, PaintCanvas::BRUSH_SIZE);
    textureNeedsUpdate = true;
}

// Takes two opposite corners in world units and needs no finger, so it can run during a stroke
// without breaking it.
void PaintBoardItem::Eraser(glm::vec2 startPoint, glm::vec2 endPoint) {
    glm::ivec2 from = PixelAt(startPoint), to = PixelAt(endPoint);
    canvas.DrawRect(from, to);
    MarkRows(static_cast<float>(from.y), static_cast<float>(to.y), 0);
    textureNeedsUpdate = true;
}

void PaintBoardItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    const std::vector<uint8_t>& pixels = canvas.Pixels();
    // The whole canvas is stored, in the form that Init unpacks and loads again.
    obj.SetText(AttributeName::PIXELS, Compressor::CompressToString(std::string_view(
                                           reinterpret_cast<const char*>(pixels.data()), pixels.size())));
    obj.SetInt(AttributeName::COLOR_R, paintColor.r);
    obj.SetInt(AttributeName::COLOR_G, paintColor.g);
    obj.SetInt(AttributeName::COLOR_B, paintColor.b);
}
