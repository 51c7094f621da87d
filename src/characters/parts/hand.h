#pragma once
#include "characters/parts/limb.h"

class BaseItem;

namespace CharacterParts {

/// An arm: upper and lower arm with their sleeves, and the take point where a held item hangs.
class Hand : public Limb {
public:
    enum class Dir { Left = 0, Right = 1 };
    enum class State { Default = 0, Take = 1, LieLeft = 2, LieRight = 3 };

    static constexpr float MOVE_SPEED = 180;             // degrees per second of swing
    static constexpr float POWER_FACTOR = 20;            // degrees of swing per unit moved
    static constexpr float FOLLOW_ITEM_MOVE_SPEED = 90;  // degrees per second while reaching
    static constexpr float FOLLOW_ITEM_ANGLE = 50;       // degrees, the reach
    static constexpr float TAKE_UPPER_ANGELE = 30;       // degrees
    static constexpr float TAKE_LOWER_ANGELE = 80;       // degrees
    static constexpr float NORMAL_UPPER_ANGLE = 30;      // degrees, at rest
    static constexpr float TAKE_POINT_ANGLE = 110;       // degrees
    static constexpr float FIRST_MIN_UPPER_ANGLE = 10;   // until the first pose change
    static constexpr float MIN_UPPER_ANGLE = 20;
    static constexpr float MAX_UPPER_ANGLE = 84;
    static constexpr float TAKE_MAX_UPPER_ANGLE = 60;
    static constexpr float EASE = 3;  // per second
    static constexpr double UPPER_ARM_Z = -1e-5;
    static constexpr double SLEEVE_Z = -2e-5;
    static constexpr double LOWER_ARM_Z = -1e-5;

    Hand(engine::Node* node, Dir side);

    /// The sleeve look of tops `id`; a missing look clears that sleeve.
    void SetClothing(int id);
    /// The skin look of `id`; true when it changed (then tinted `color`).
    bool SetBody(int id, Color32 color);
    void SetColor(Color32 color);
    void ChangeState(State value);
    /// Holds `item`: Take, or Default when nothing is held or the item is held upright.
    void SetTakeItem(BaseItem* item);
    BaseItem* TakeItem() const { return takeItem.Get(); }
    BaseItem* TargetItem() const { return targetItem.Get(); }
    /// Free when it neither holds nor reaches for anything.
    bool IsFree() const { return !takeItem && !targetItem; }
    void AddUpPower(float power);
    void AddDownPower(float power);
    void LateTick(float dt);

    Dir dir;
    State state = State::Default;
    engine::Handle<engine::Node> takePoint, upperArmClothing, lowerArm, lowerArmClothing;
    int clothingId = 0, bodyId = 0;
    engine::Handle<BaseItem> targetItem;  // what the hand reaches for
    engine::Handle<BaseItem> takeItem;    // what it holds

private:
    void TakePose();
};

}  // namespace CharacterParts
