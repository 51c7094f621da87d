/*
 * Shifts the screen's picture by a scaled share of the probe's offset and tints it light or dark.
 * The offset is kept apart from the picture's resting place, and the two are added at each
 * placing. That offset is also what is saved and restored.
 */
#include "kinds/unselected/salon/scanner_displayer_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/attribute_name.h"
#include "framework/util/trace.h"

namespace {

constexpr double PICTURE_Z = 0.00001;  // the picture lies behind the screen's frame

}  // namespace

void ScannerDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    displayer.Reset(model ? model->Find("Displayer") : nullptr);
    if (!displayer) {
        Trace::LogWarning(Id() + " has no picture", GetNode());
        return;
    }
    displayer->SetLocalZ(PICTURE_Z);
    originalPos = glm::vec2(displayer->LocalPosition());
    curX = Archive().modelX;
    curY = Archive().modelY;
    // A zero offset needs no placing, as the picture already rests there.
    if (curX != 0 || curY != 0) PlacePicture();
}

void ScannerDisplayerItem::SetRelativePosition(float x, float y) {
    // With the probe at (-1, 1), the picture goes to (0.3, -0.91) from its rest.
    curX = FOLLOW_X * x;
    curY = FOLLOW_Y * y;
    PlacePicture();
}

void ScannerDisplayerItem::PlacePicture() {
    if (displayer) displayer->SetLocalPosition(originalPos + glm::vec2(curX, curY));
}

void ScannerDisplayerItem::IsShowDisplayer(bool val) {
    auto* picture = displayer ? displayer->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Dark is an opaque black tint; the node stays active and keeps its offset.
    if (picture) picture->color = val ? engine::WHITE : engine::Color{0, 0, 0, 1};
}

void ScannerDisplayerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFixed(AttributeName::MODEL_X, curX, StoredDecimals::MODEL_OFFSET);
    obj.SetFixed(AttributeName::MODEL_Y, curY, StoredDecimals::MODEL_OFFSET);
}
