/*
 * Shows one picture out of a numbered set and keeps that number with the saved item. Init takes
 * the number from the archived state or draws a new one, InitPhoto shows its sprite, and PackData
 * writes it back.
 */
#include "kinds/unselected/small/photo_item.h"

#include <string>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "framework/consts/attribute_name.h"

void PhotoItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // State 0 stands for no picture chosen yet, so the numbers start at 1.
    photoId = Archive().state != 0 ? Archive().state : engine::Random::Int(1, PICTURES);
    InitPhoto();
}

void PhotoItem::InitPhoto() {
    auto* pictures = model ? model->GetComponent<SpriteAssets>() : nullptr;
    auto* shown = model ? model->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!pictures || !pictures->data || pictures->data->frames.empty() || !shown) return;
    shown->sprite = pictures->GetSprite("photo_" + std::to_string(photoId));
}

void PhotoItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, photoId);
}
