/*
 * Shows one picture of a sprite list on the screen node and moves to the next on a tap. Init finds
 * the list and the renderer before restoring the saved index, because SetDisplay needs both to
 * change the picture.
 */
#include "kinds/everyday/screens/tv_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

void TVItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* light = model ? model->Find("Light") : nullptr) {
        pictures = light->GetComponent<SpriteAssets>();
        display = light->GetComponent<engine::SpriteRenderer>();
    }
    SetDisplay(Archive().state);
}

int TVItem::PictureCount() const {
    const AtlasData* list = pictures ? pictures->data.Get() : nullptr;
    return list ? static_cast<int>(list->frames.size()) : 0;
}

void TVItem::SetDisplay(int val) {
    // A saved index of 0 matches the starting value, so the screen keeps the sprite it was built
    // with.
    if (val == index) return;
    int count = PictureCount();
    if (val < 0)
        val = count - 1;
    else if (val >= count)
        val = 0;
    // With four pictures -1 becomes 3 and 4 becomes 0; with none, the clamp keeps the index from
    // ending at -1.
    index = std::max(val, 0);
    if (display && count > 0) display->sprite = pictures->data->frames[static_cast<size_t>(index)].sprite;
}

void TVItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetDisplay(index + 1);
    AudioManager::Instance().PlaySound(AudioConst::TV_CHANGE);
}

void TVItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, index);
}
