#pragma once
#include "characters/parts/limb.h"
#include "engine/object.h"

class BaseItem;

namespace CharacterParts {

/// A leg: upper and lower leg with their trouser legs and the shoe. While the character is dragged it gathers the
/// seats under the foot.
class Leg : public Limb {
public:
    enum class Dir { Left = 0, Right = 1 };
    enum class State { Default = 0, ReadyToSit = 1, Sit = 2, LieLeft = 3, LieRight = 4 };

    static constexpr float POWER_FACTOR = 20;           // degrees of swing per unit moved
    static constexpr float MOVE_SPEED = 240;            // degrees per second
    static constexpr float LIE_LEFT_UPPER_ANGLE = 20;   // degrees
    static constexpr float LIE_LEFT_LOWER_ANGLE = -30;  // degrees
    static constexpr float SIT_UPPER_ANGLE = 30;        // degrees
    static constexpr float SIT_LOWER_ANGLE = -20;       // degrees
    static constexpr float SWING_LIMIT = 30;            // degrees either way
    static constexpr float EASE = 5;                    // per second
    static constexpr double UPPER_LEG_Z = -8e-5;
    static constexpr double UPPER_CLOTHING_Z = -1e-5;
    static constexpr double LOWER_LEG_Z = 3e-5;
    static constexpr double LOWER_CLOTHING_Z = -2e-5;
    static constexpr double SHOE_Z = -1e-5;

    Leg(engine::Node* node, Dir side);

    /// Pants of this id reach over the feet: they hide the shoe, and the shoes come off when they are put on.
    static bool CoversFeet(int pantsId);

    /// The trouser-leg look of pants `id`; the shoe hides under pants that cover the feet.
    void SetClothing(int id);
    void SetShoes(int id);
    bool SetBody(int id, Color32 color);
    void SetColor(Color32 color);
    void IsHideShoes(bool value);
    void ChangeState(State value);
    void AddTargetItem(BaseItem* item);
    void RemoveTargetItem(BaseItem* item);
    /// The first seat under the foot that still exists, or null.
    BaseItem* FirstTarget();
    void AddUpPower(float power);
    void AddDownPower(float power);
    void LateTick(float dt);

    Dir dir;
    State state = State::Default;
    engine::HandleList<BaseItem> targetList;
    bool isHideShoes = false;
    int clothingId = 0, shoesId = 0, bodyId = 0;
    engine::Handle<engine::Node> upperLegClothing, lowerLeg, lowerLegClothing, shoe;
};

}  // namespace CharacterParts
