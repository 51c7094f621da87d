/*
 * Poses one arm and dresses it with skin and sleeves from the template. The state decides who
 * moves the arm: lying fixes its angles, while in Default and Take each LateTick either reaches
 * for the target item or lets the arm swing. Pushes from movement gather in upAngle and downAngle.
 */
#include "characters/parts/hand.h"

#include <algorithm>

#include "characters/character_looks.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "items/base_item.h"

namespace CharacterParts {

namespace {

constexpr float LIE_RAISED_UPPER = 90;  // degrees of the arm on the bed's far side
constexpr float LIE_RAISED_LOWER = 100;
constexpr float LIE_LOWERED_UPPER = 20;  // and of the other

// The template path of this side's upper arm, such as "Model/Body/LeftHand/UpperArm"; lower arm
// and sleeves lie below it.
std::string Side(Hand::Dir dir) {
    return std::string(CharacterLooks::BODY_LOOKS) +
           (dir == Hand::Dir::Left ? "/LeftHand/UpperArm" : "/RightHand/UpperArm");
}

}  // namespace

Hand::Hand(engine::Node* node, Dir side) : Limb(node), dir(side) {
    upper.Reset(node->Find("UpperArm"));
    upperArmClothing.Reset(node->Find("UpperArm/Clothing"));
    lowerArm.Reset(node->Find("UpperArm/LowerArm"));
    lowerArmClothing.Reset(node->Find("UpperArm/LowerArm/Clothing"));
    takePoint.Reset(node->Find("UpperArm/LowerArm/TakePoint"));
    if (upper) upper->SetLocalZ(UPPER_ARM_Z);
    if (upperArmClothing) upperArmClothing->SetLocalZ(SLEEVE_Z);
    if (lowerArm) lowerArm->SetLocalZ(LOWER_ARM_Z);
    if (lowerArmClothing) lowerArmClothing->SetLocalZ(SLEEVE_Z);
    if (takePoint) takePoint->SetLocalRotation(TAKE_POINT_ANGLE);
    normalUpperAngle = NORMAL_UPPER_ANGLE;
    minUpperAngle = FIRST_MIN_UPPER_ANGLE;
    maxUpperAngle = MAX_UPPER_ANGLE;
    SetUpperAngle(NORMAL_UPPER_ANGLE);
}

void Hand::SetClothing(int id) {
    if (id == clothingId) return;
    clothingId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/Clothing", id), upperArmClothing.Get(), true);
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/LowerArm/Clothing", id), lowerArmClothing.Get(), true);
}

bool Hand::SetBody(int id, Color32 color) {
    if (id == bodyId) return false;
    bodyId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir), id), upper.Get());
    CharacterLooks::Copy(CharacterLooks::PathOf(Side(dir) + "/LowerArm", id), lowerArm.Get());
    SetColor(color);
    return true;
}

void Hand::SetColor(Color32 color) {
    Tint(SpriteOf(upper.Get()), color);
    Tint(SpriteOf(lowerArm.Get()), color);
}

// Turns and mirrors the lower arm at once, but only changes the limits of the upper arm, whose
// highest angle drops from 84 to 60.
void Hand::TakePose() {
    if (lowerArm) {
        lowerArm->SetLocalRotation(TAKE_LOWER_ANGELE);
        lowerArm->SetLocalScale({-1, 1});
    }
    maxUpperAngle = TAKE_MAX_UPPER_ANGLE;
    normalUpperAngle = NORMAL_UPPER_ANGLE;
    minUpperAngle = MIN_UPPER_ANGLE;
}

void Hand::ChangeState(State value) {
    if (value == state) return;
    // A hand that holds something keeps its grip through pose changes. To let go, takeItem must be
    // emptied first, as SetTakeItem does.
    if (state == State::Take && takeItem) return;
    State from = state;
    state = value;
    if (value == State::Take) return TakePose();
    if (value == State::LieLeft || value == State::LieRight) {
        if (from != State::Default) return;
        // True when the hand is on the side named by the pose: LieLeft raises the left arm and
        // lowers the right, LieRight the reverse.
        bool raised = (value == State::LieLeft) == (dir == Dir::Left);
        SetUpperAngle(raised ? LIE_RAISED_UPPER : LIE_LOWERED_UPPER);
        if (lowerArm) {
            lowerArm->SetLocalRotation(raised ? LIE_RAISED_LOWER : 0.0f);
            if (raised) lowerArm->SetLocalScale({1, 1});
        }
        return;
    }
    // Back to Default from a pose.
    if (lowerArm) {
        // Undoes the turn and the mirroring of Take as well as the bend of a raised arm.
        lowerArm->SetLocalRotation(0);
        lowerArm->SetLocalScale({1, 1});
    }
    maxUpperAngle = MAX_UPPER_ANGLE;
    normalUpperAngle = NORMAL_UPPER_ANGLE;
    minUpperAngle = MIN_UPPER_ANGLE;
}

void Hand::SetTakeItem(BaseItem* item) {
    takeItem.Reset(item);
    // An item without data counts as not upright and gets the Take pose.
    bool upright = item && item->itemData() && item->itemData()->holdType == ItemData::HOLD_TYPE::Upright;
    ChangeState(item && !upright ? State::Take : State::Default);
}

void Hand::AddUpPower(float power) {
    // An upward push first works off a pending downward swing and lifts the arm only once none is
    // left.
    if (downAngle > 0) {
        downAngle -= power;
        if (downAngle > 0) return;
        downAngle = 0;
    }
    upAngle += POWER_FACTOR * power;
}

void Hand::AddDownPower(float power) {
    // A downward push cancels the upward swing at once. A power of 0.3 then adds 6 degrees to
    // downAngle.
    upAngle = 0;
    downAngle += POWER_FACTOR * power;
}

// Lost items are dealt with first, so a hand whose item has gone returns to Default and can swing
// in the same tick.
void Hand::LateTick(float dt) {
    // A held item that went away leaves the hand free.
    if (takeItem.Lost()) SetTakeItem(nullptr);
    if (targetItem.Lost()) targetItem.Reset();
    // Lying arms keep the angles that ChangeState gave them.
    if (state != State::Default && state != State::Take) return;
    if (targetItem) {
        if (upperAngle != FOLLOW_ITEM_ANGLE) {
            float step = FOLLOW_ITEM_MOVE_SPEED * dt;
            float gap = FOLLOW_ITEM_ANGLE - upperAngle;
            // The last step lands exactly on the goal, so the arm can't overshoot and the
            // comparison above holds from then on. At 90 degrees per second, going from 30 to 50
            // takes about 0.22 seconds.
            SetUpperAngle(std::abs(gap) <= step ? FOLLOW_ITEM_ANGLE : upperAngle + (gap > 0 ? step : -step));
        }
        // Reaching replaces the swing for as long as there is a target, even once the arm has
        // arrived.
        return;
    }
    Swing(dt, MOVE_SPEED, EASE, false);
}

}  // namespace CharacterParts
