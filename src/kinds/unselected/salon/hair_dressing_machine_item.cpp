/*
 * Lets the player choose a hairstyle on a display and puts it on the character seated at the
 * machine. Init reads the allowed range and the saved style, and SetHair keeps each later choice
 * inside that range. Confirm either takes the seated character and sends the hood down, or starts
 * the short Error twitch. LateTick then times the states, MoveDown, StayDown1, StayDown2, MoveUp
 * and back to Static, with ChangeHair between the two stays. The character is held in
 * selectCharacter, collider off, from Confirm until ChangeHair or OnRemove.
 */
#include "kinds/unselected/salon/hair_dressing_machine_item.h"

#include <string>

#include "characters/character_item.h"
#include "characters/character_looks.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/util/trace.h"
#include "items/parts/item_making.h"
#include "items/parts/script_params.h"
#include "items/touch_event_data.h"

namespace {

constexpr double STEP = 0.00001;    // one depth step inside the machine
constexpr float MOVE_SPEED = 2.0f;  // of the hood's way a second
constexpr float MOVE_DOWN_SECONDS = 0.7f;
constexpr float STAY_DOWN1_SECONDS = 0.65f;
constexpr float STAY_DOWN2_SECONDS = 1.6f;
// Must not be shorter than 1 / MOVE_SPEED = 0.5 seconds, or the hood would stop short of the top,
// since MoveUp ends without placing it again.
constexpr float MOVE_UP_SECONDS = 0.5f;
constexpr float TWITCH_DEPTH = 0.2f;                     // units the hood dips when nobody sits there
constexpr float TWITCH_SPEED = 5.0f;                     // of the dip a second
// Equals 1 / TWITCH_SPEED, so the dip is just complete when the hood turns back.
constexpr float TWITCH_HALF = 0.2f;                      // seconds down, then as long up
constexpr glm::vec3 EFFECT_OFFSET{0.0f, 2.8f, -0.001f};  // from the character's feet: about her head

void SetZ(engine::Node* under, const char* path, double z) {
    if (engine::Node* node = under ? under->Find(path) : nullptr) node->SetLocalZ(z);
}

engine::SpriteRenderer* RendererOf(engine::Node* under, const char* path) {
    engine::Node* node = under ? under->Find(path) : nullptr;
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void HairDressingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    headCover.Reset(model->Find("HeadCover"));
    display.Reset(model->Find("Display"));
    if (!headCover || !display) Trace::LogWarning(Id() + " lacks its hood or its display", GetNode());
    confirmBtn.Find(headCover.Get(), "ConfirmBtn");
    SetZ(headCover.Get(), "ConfirmBtn", -STEP);
    if (headCover) headCover->SetLocalZ(2 * STEP);
    leftBtn.Find(display.Get(), "LeftBtn");
    rightBtn.Find(display.Get(), "RightBtn");
    SetZ(display.Get(), "LeftBtn", -STEP);
    SetZ(display.Get(), "RightBtn", -STEP);
    SetZ(display.Get(), "Head", -STEP);
    SetZ(display.Get(), "Head/Face", -STEP);
    SetZ(display.Get(), "Color", STEP);
    if (engine::SpriteRenderer* plate = RendererOf(display.Get(), "Color"); plate && itemData()) {
        const Color32& c = itemData()->bodyColor;
        plate->color = c.Tint();
    }
    SetZ(display.Get(), "Head/FrontHair", -STEP);
    SetZ(display.Get(), "Head/BackHair", STEP);
    frontHair.Reset(display ? display->Find("Head/FrontHair") : nullptr);
    backHair.Reset(display ? display->Find("Head/BackHair") : nullptr);
    // The archive's state holds the hairstyle here, not a State value; the machine's own state
    // begins at Static.
    hairId = Archive().state;
    auto range = ScriptParams::WholeNumbers(itemData() ? itemData()->scriptParams : std::string());
    // Needs exactly two numbers, the lowest first. Otherwise both bounds stay 0 and SetHair turns
    // any id into 0.
    if (range && range->size() == 2) {
        minHairId = (*range)[0];
        maxHairId = (*range)[1];
    } else {
        Trace::LogWarning(Id() + " has no range of hairstyles", GetNode());
    }
    // An archived 0 counts as no choice and becomes the lowest style; SetHair then brings any
    // other id outside the range back into it.
    if (hairId == 0) hairId = minHairId;
    SetHair(hairId);
}

// With a range of 1 to 8, 0 gives 8 and 9 gives 1. The distance past the end does not count: 20
// gives 1 as well.
void HairDressingMachineItem::SetHair(int id) {
    if (id < minHairId)
        id = maxHairId;
    else if (id > maxHairId)
        id = minHairId;
    hairId = id;
    constexpr bool WITH_Z = true;  // the look's whole place
    if (frontHair)
        CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::FRONT_HAIR_LOOKS, hairId), frontHair.Get(), WITH_Z);
    if (backHair)
        CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::BACK_HAIR_LOOKS, hairId), backHair.Get(), WITH_Z);
}

void HairDressingMachineItem::TouchDown(TouchEventData& touch) {
    // Keeps the arrows from changing hairId before ChangeHair reads it, and keeps Confirm from
    // taking a second character during a run.
    if (state != State::Static) return;
    engine::Node* hit = Button::NodeAt(touch.curPos);
    if (!hit || !hit->Parent() || hit->Parent()->Parent() != model.Get()) return;
    if (hit == confirmBtn.GetNode()) {
        Confirm();
        confirmBtn.ShowPressed(true);
    } else if (hit == leftBtn.GetNode()) {
        SetHair(hairId - 1);
        leftBtn.ShowPressed(true);
    } else if (hit == rightBtn.GetNode()) {
        SetHair(hairId + 1);
        rightBtn.ShowPressed(true);
    } else {
        return;
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

void HairDressingMachineItem::Confirm() {
    // Cleared before the branch because both outcomes, MoveDown and Error, are timed from here.
    stateTime = 0;
    CharacterItem* seated = SeatedCharacter();
    if (!seated) {
        state = State::Error;
        AudioManager::Instance().PlaySound(AudioConst::ERROR);
        return;
    }
    selectCharacter.Reset(seated);
    seated->SetColliderEnabled(false);
    state = State::MoveDown;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

CharacterItem* HairDressingMachineItem::SeatedCharacter() const {
    for (BaseItem* seat : ChildItems()) {
        // Children that are not seats are passed over, so a character held by some other part of
        // the machine is not served.
        if (!seat->itemData() || !seat->itemData()->canSit) continue;
        for (BaseItem* sitting : seat->ChildItems())
            if (auto* character = dynamic_cast<CharacterItem*>(sitting); character && character->IsCharacter())
                return character;
    }
    return nullptr;
}

void HairDressingMachineItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    for (const Button* button : {&confirmBtn, &leftBtn, &rightBtn}) button->ShowPressed(false);
}

void HairDressingMachineItem::LateTick() {
    BaseItem::LateTick();
    if (state == State::Static) return;
    stateTime += engine::Time::Delta();
    float t = stateTime;
    switch (state) {
        case State::MoveDown:
            // Hood and back mask both travel 0.46 units, so they stay together: at 0.25 seconds
            // the factor is 0.5, which gives 4.77 and 2.37.
            PlaceHood(engine::Lerp(UP_POSITION, DOWN_POSITION, MOVE_SPEED * t),
                      engine::Lerp(BACK_UP_POSITION, BACK_DOWN_POSITION, MOVE_SPEED * t));
            if (t >= MOVE_DOWN_SECONDS) {
                stateTime = 0;
                state = State::StayDown1;
                if (selectCharacter) AudioManager::Instance().PlaySound(AudioConst::HAIR_CHANGE);
            }
            break;
        case State::StayDown1:
            if (t > STAY_DOWN1_SECONDS) {
                stateTime = 0;
                state = State::StayDown2;
                // Comes about 0.7 + 0.65 = 1.35 seconds after Confirm, with the hood down, so the
                // hair changes beneath it.
                ChangeHair();
            }
            break;
        case State::StayDown2:
            if (t > STAY_DOWN2_SECONDS) {
                stateTime = 0;
                state = State::MoveUp;
            }
            break;
        case State::MoveUp:
            PlaceHood(engine::Lerp(DOWN_POSITION, UP_POSITION, MOVE_SPEED * t),
                      engine::Lerp(BACK_DOWN_POSITION, BACK_UP_POSITION, MOVE_SPEED * t));
            if (t >= MOVE_UP_SECONDS) {
                stateTime = 0;
                state = State::Static;
            }
            break;
        case State::Error:
            if (t <= TWITCH_HALF) {
                PlaceHood(engine::Lerp(UP_POSITION, UP_POSITION - TWITCH_DEPTH, TWITCH_SPEED * t),
                          engine::Lerp(BACK_UP_POSITION, BACK_UP_POSITION - TWITCH_DEPTH, TWITCH_SPEED * t));
            } else if (t <= 2 * TWITCH_HALF) {
                // At 0.3 seconds this is 5 * 0.1 = 0.5, so the hood is halfway back, at 4.9.
                float back = TWITCH_SPEED * (t - TWITCH_HALF);
                PlaceHood(engine::Lerp(UP_POSITION - TWITCH_DEPTH, UP_POSITION, back),
                          engine::Lerp(BACK_UP_POSITION - TWITCH_DEPTH, BACK_UP_POSITION, back));
            } else {
                // A tick seldom lands on exactly 0.4 seconds, so the rest position is set
                // outright; without this the hood could stay slightly low.
                PlaceHood(UP_POSITION, BACK_UP_POSITION);
                state = State::Static;
            }
            break;
        case State::Static:
            break;
    }
}

void HairDressingMachineItem::ChangeHair() {
    CharacterItem* served = selectCharacter.Get();
    selectCharacter.Reset();
    if (!served) return;
    served->SetHair(hairId);
    // The character can be touched again from here, though the hood stays down for another 1.6
    // seconds; the remaining states do not need the character.
    served->SetColliderEnabled(true);
    glm::vec3 at = served->GetNode()->Position() + EFFECT_OFFSET;
    ItemMaking::Puff(at, ItemMaking::LONG_PUFF_SECONDS);
    ItemMaking::Sparkle(at, ItemMaking::SPARKLE_SECONDS);
}

void HairDressingMachineItem::PlaceHood(float hoodY, float backY) {
    if (headCover) headCover->SetLocalPosition(glm::vec2(headCover->LocalPosition().x, hoodY));
    if (backMask) backMask->SetLocalPosition(glm::vec2(backMask->LocalPosition().x, backY));
}

float HairDressingMachineItem::HoodY() const {
    return headCover ? headCover->LocalPosition().y : 0.0f;
}

void HairDressingMachineItem::OnRemove() {
    // Someone still under the hood can be touched again.
    if (CharacterItem* served = selectCharacter.Get()) served->SetColliderEnabled(true);
    selectCharacter.Reset();
    BaseItem::OnRemove();
}

void HairDressingMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Only the style on the display is written here; a run in progress is not.
    obj.SetInt(AttributeName::STATE, hairId);
}
