#pragma once

namespace CharacterParts {

class Hand;
class Leg;

/// The pose switch over the four limbs.
class CharacterAnimator {
public:
    enum class AnimName { Idle = 0, Sit = 1, LieLeft = 2, LieRight = 3, LieCenter = 4 };

    CharacterAnimator(Hand* left, Hand* right, Leg* leftFoot, Leg* rightFoot);
    void ChangeAnimation(AnimName anim);

    Hand* leftHand;
    Hand* rightHand;
    Leg* leftLeg;
    Leg* rightLeg;
    AnimName animName = AnimName::Idle;
};

}  // namespace CharacterParts
