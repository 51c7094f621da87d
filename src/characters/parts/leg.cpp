/*
 * Dresses one leg's nodes, poses them for the leg's state and plays the swing of a moving
 * character. Each look setter compares the id with the last one it stored and copies looks when it
 * differs. The seat list moves the leg between Default and ReadyToSit. Swing power and the
 * per-frame swing count in Default alone, so the frame update leaves a sitting or lying pose as it
 * is.
 */
#include "characters/parts/leg.h"

#include "characters/character_looks.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "items/base_item.h"

namespace CharacterParts {

namespace {

constexpr int FOOT_COVERING_PANTS[] = {34, 35};  // pants that cover the feet

// Gives the look path of the upper leg; callers append the rest, so the left shoe is BODY_LOOKS +
// "/LeftLeg/UpperLeg/LowerLeg/Shoe".
std::string Side(Leg::Dir dir) {
    return std::string(CharacterLooks::BODY_LOOKS) +
           (dir == Leg::Dir::Left ? "/LeftLeg/UpperLeg" : "/RightLeg/UpperLeg");
}

}  // namespace

bool Leg::CoversFeet(int pantsId) {
    for (int id : FOOT_COVERING_PANTS)
        if (id == pantsId) return true;
    return false;
}

Leg::Leg(engine::Node* node, Dir side) : Limb(node), dir(side) {
    upper.Reset(node->Find("UpperLeg"));
    upperLegClothing.Reset(node->Find("UpperLeg/Clothing"));
    lowerLeg.Reset(node->Find("UpperLeg/LowerLeg"));
    lowerLegClothing.Reset(node->Find("UpperLeg/LowerLeg/Clothing"));
    shoe.Reset(node->Find("UpperLeg/LowerLeg/Shoe"));
    if (upper) upper->SetLocalZ(UPPER_LEG_Z);
    if (upperLegClothing) upperLegClothing->SetLocalZ(UPPER_CLOTHING_Z);
    if (lowerLeg) lowerLeg->SetLocalZ(LOWER_LEG_Z);
    if (lowerLegClothing) lowerLegClothing->SetLocalZ(LOWER_CLOTHING_Z);
    if (shoe) shoe->SetLocalZ(SHOE_Z);
    minUpperAngle = -SWING_LIMIT;
    maxUpperAngle = SWING_LIMIT;
    normalUpperAngle = 0;
    upperAngle = 0;
}

void Leg::SetClothing(int id) {
    // Ids start at 0, so id 0 on a new leg returns here without copying.
    if (id == clothingId) return;
    clothingId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/Clothing", id), upperLegClothing.Get());
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/LowerLeg/Clothing", id), lowerLegClothing.Get());
    IsHideShoes(CoversFeet(id));
}

void Leg::SetShoes(int id) {
    if (id == shoesId) return;
    shoesId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/LowerLeg/Shoe", id), shoe.Get());
}

bool Leg::SetBody(int id, Color32 color) {
    // A repeated id returns before the tint too; to recolour the same body, call SetColor.
    if (id == bodyId) return false;
    bodyId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir), id), upper.Get());
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/LowerLeg", id), lowerLeg.Get());
    SetColor(color);
    return true;
}

void Leg::SetColor(Color32 color) {
    Tint(SpriteOf(upper.Get()), color);
    Tint(SpriteOf(lowerLeg.Get()), color);
}

void Leg::IsHideShoes(bool value) {
    if (value == isHideShoes) return;
    isHideShoes = value;
    // Switches the sprite child and not the shoe node itself; shoesId is untouched.
    if (engine::Node* sprite = shoe ? shoe->Find(CharacterLooks::SPRITE) : nullptr) sprite->SetActive(!value);
}

void Leg::ChangeState(State value) {
    if (value == state) return;
    state = value;
    auto turn = [this](float upperValue, float lowerValue) {
        SetUpperAngle(upperValue);
        if (lowerLeg) lowerLeg->SetLocalRotation(lowerValue);
    };
    switch (value) {
        case State::Default:
            upAngle = 0;
            turn(0, 0);
            // Undoes the mirroring that a lying pose may have left.
            if (lowerLeg) lowerLeg->SetLocalScale({1, 1});
            break;
        case State::ReadyToSit:
        case State::Sit:
            turn(SIT_UPPER_ANGLE, SIT_LOWER_ANGLE);
            if (lowerLeg) lowerLeg->SetLocalScale({1, 1});
            break;
        case State::LieLeft:
        case State::LieRight: {
            // The left leg in LieLeft and the right leg in LieRight turn by 20 and -30; the other
            // leg turns by -20 and 30 with its lower part mirrored.
            bool near = (value == State::LieLeft) == (dir == Dir::Left);
            if (near) {
                turn(LIE_LEFT_UPPER_ANGLE, LIE_LEFT_LOWER_ANGLE);
            } else {
                turn(-LIE_LEFT_UPPER_ANGLE, -LIE_LEFT_LOWER_ANGLE);
                if (lowerLeg) lowerLeg->SetLocalScale({-1, 1});
            }
            break;
        }
    }
}

void Leg::AddTargetItem(BaseItem* item) {
    if (!item || targetList.Contains(item)) return;
    targetList.Add(item);
    // A sitting leg stays seated; a lying one becomes ReadyToSit.
    if (state != State::Sit) ChangeState(State::ReadyToSit);
}

void Leg::RemoveTargetItem(BaseItem* item) {
    targetList.Remove(item);
    targetList.Prune();
    // A sitting leg keeps its pose even when the last seat goes.
    if (targetList.Snapshot().empty() && state == State::ReadyToSit) ChangeState(State::Default);
}

BaseItem* Leg::FirstTarget() {
    targetList.Prune();
    std::vector<BaseItem*> live = targetList.Snapshot();
    return live.empty() ? nullptr : live.front();
}

void Leg::AddUpPower(float power) {
    if (state != State::Default) return;
    // Swing serves downAngle first, so any rest of it must go or the up swing would wait. A power
    // of 0.5 adds 10 degrees.
    downAngle = 0;
    upAngle += POWER_FACTOR * power;
}

void Leg::AddDownPower(float power) {
    if (state != State::Default) return;
    upAngle = 0;
    downAngle += POWER_FACTOR * power;
}

void Leg::LateTick(float dt) {
    // In the other states Swing would ease the posed angle, such as 30 for sitting, back to rest.
    if (state != State::Default) return;
    Swing(dt, MOVE_SPEED, EASE, true);
}

}  // namespace CharacterParts
