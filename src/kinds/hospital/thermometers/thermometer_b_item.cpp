/*
 * Runs a short random wobble of the fill level after a tap. QuicklyTouch picks the first
 * direction, and LateTick moves the level and turns it when the drawn time runs out or an end is
 * reached. The level always passes through SetFillAmount, so it stays in range.
 */
#include "kinds/hospital/thermometers/thermometer_b_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

void ThermometerBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    waterSprite.Find(model.Get());
    // PackData subtracts the same offset: a level of 0.8 is stored as 0.3 and comes back as 0.8.
    SetFillAmount(Archive().floatParam1 + ARCHIVE_OFFSET);
}

void ThermometerBItem::SetFillAmount(float val) {
    fillAmount = std::clamp(val, 0.0f, 1.0f);
    waterSprite.SetFill(fillAmount);
}

void ThermometerBItem::DrawChange() {
    changeTimer = engine::Random::Range(MIN_CHANGE_SECONDS, MAX_CHANGE_SECONDS);
}

void ThermometerBItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (anim != Anim::Static) return;
    anim = Anim::Change;
    animTimer = 0;
    DrawChange();
    isAdd = engine::Random::Value() < 0.5f;
}

void ThermometerBItem::LateTick() {
    BaseItem::LateTick();
    if (anim != Anim::Change) return;
    float dt = engine::Time::Delta();
    animTimer += dt;
    if (changeTimer > 0) {
        changeTimer -= dt;
        SetFillAmount(fillAmount + (isAdd ? SPEED : -SPEED) * dt);
    }
    // Exact comparison works here because the clamp returns exactly 0 or 1: 0.99 plus a step of
    // 0.02 becomes 1, and the column turns.
    if (changeTimer <= 0 || fillAmount == 1.0f || fillAmount == 0.0f) {
        DrawChange();
        isAdd = !isAdd;
    }
    if (animTimer >= ANIM_SECONDS) {
        anim = Anim::Static;
        animTimer = 0;
    }
}

void ThermometerBItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - ARCHIVE_OFFSET);
}
