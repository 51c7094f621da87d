/*
 * Turns one pose name into a state for both legs and both hands and passes it on to the limbs that
 * exist, which do the actual posing. It doesn't own the limbs, so they must outlive it.
 */
#include "characters/parts/character_animator.h"

#include "characters/parts/hand.h"
#include "characters/parts/leg.h"

namespace CharacterParts {

CharacterAnimator::CharacterAnimator(Hand* left, Hand* right, Leg* leftFoot, Leg* rightFoot)
    : leftHand(left), rightHand(right), leftLeg(leftFoot), rightLeg(rightFoot) {}

void CharacterAnimator::ChangeAnimation(AnimName anim) {
    // Repeating the current pose does not reach the limbs, so it can't be used to reset them.
    if (anim == animName) return;
    animName = anim;
    // Default stands unless a case replaces it: Sit changes only the legs.
    Leg::State legs = Leg::State::Default;
    Hand::State hands = Hand::State::Default;
    switch (anim) {
        case AnimName::Idle:
        case AnimName::LieCenter:
            break;
        case AnimName::Sit:
            legs = Leg::State::Sit;
            break;
        case AnimName::LieLeft:
            legs = Leg::State::LieLeft;
            hands = Hand::State::LieLeft;
            break;
        case AnimName::LieRight:
            legs = Leg::State::LieRight;
            hands = Hand::State::LieRight;
            break;
    }
    for (Leg* leg : {leftLeg, rightLeg})
        if (leg) leg->ChangeState(legs);
    for (Hand* hand : {leftHand, rightHand})
        if (hand) hand->ChangeState(hands);
}

}  // namespace CharacterParts
