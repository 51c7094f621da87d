/*
 * Opens and closes a tap by touch. SetState switches outlet, water and sound at once, while
 * QuicklyTouch also starts a handle turn that LateTick plays out. The stream follows the tap's own
 * state here, and PackData stores that state for Init to restore.
 */
#include "kinds/everyday/drinks/faucet_item.h"

#include <glm/common.hpp>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/parts/script_params.h"

void FaucetItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // The base must run first: it finds the water and the outlet used below.
    WaterDispenserItem::Init(std::move(data));
    if (model) faucet.Reset(model->Find("Faucet"));
    if (faucet) faucet->SetLocalZ(HANDLE_Z);
    if (water) water->SetLocalZ(WATER_Z);
    // Only a parameter of exactly one whole number replaces the default angle.
    if (auto angle = ScriptParams::WholeNumbers(itemData()->scriptParams); angle && angle->size() == 1)
        openAngle = static_cast<float>(angle->front());
    // Done by hand because SetState returns early for a tap that starts closed, which would leave
    // the outlet active.
    if (waterOutlet) waterOutlet->SetActive(false);
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void FaucetItem::SetState(State v) {
    if (v == state) return;
    state = v;
    bool open = state == State::Open;
    if (waterOutlet) waterOutlet->SetActive(open);
    if (water) water->SetActive(open);
    if (faucet) faucet->SetLocalRotation(open ? openAngle : CLOSE_ANGLE);
    if (open)
        PlayAudio(AudioConst::WATER_2, true);
    else
        RemoveAudioPlayer();
}

void FaucetItem::QuicklyTouch(TouchEventData& touch) {
    WaterDispenserItem::QuicklyTouch(touch);
    // A touch during a turn is ignored, so a turn always runs from one end to the other.
    if (anim != Anim::Static) return;
    animTimer = 0;
    if (state == State::Open) {
        anim = Anim::Close;
        curVal = openAngle;
        targetVal = CLOSE_ANGLE;
        // This puts the handle at its end angle at once; curVal keeps the start from which
        // LateTick turns it.
        SetState(State::Close);
    } else {
        anim = Anim::Open;
        curVal = CLOSE_ANGLE;
        targetVal = openAngle;
        SetState(State::Open);
    }
}

void FaucetItem::LateTick() {
    // A tap never moves: none of the base's drag, fall or zoom steps.
    if (anim == Anim::Static) return;
    if (!faucet) {
        anim = Anim::Static;
        return;
    }
    animTimer += TURN_SPEED * engine::Time::Delta();
    // The clamp stops the last frame from overshooting. Opening to -90 degrees, a timer of 0.2
    // after 0.1 s gives -18.
    faucet->SetLocalRotation(glm::mix(curVal, targetVal, glm::clamp(animTimer, 0.0f, 1.0f)));
    if (animTimer >= 1) anim = Anim::Static;
}

void FaucetItem::PackData(ArchiveObject& obj) {
    WaterDispenserItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
