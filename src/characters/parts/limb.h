#pragma once
#include "characters/parts/character_component.h"

namespace CharacterParts {

/// What an arm and a leg share: the swing that movement puts into the upper part and the easing back to rest.
/// `upAngle` and `downAngle` are swing still to be played out, `upperAngle` the upper part's angle (degrees).
class Limb : public CharacterComponent {
public:
    using CharacterComponent::CharacterComponent;

    /// Stores `upperAngle` and turns the upper part.
    void SetUpperAngle(float angle);

    engine::Handle<engine::Node> upper;  // the upper arm or the upper leg
    float upAngle = 0, downAngle = 0, upperAngle = 0;
    float normalUpperAngle = 0, minUpperAngle = 0, maxUpperAngle = 0;

protected:
    /// One frame of swing and easing: `speed` in degrees per second, `ease` the easing rate per second; the up step
    /// is capped by the swing left when `capUp`.
    void Swing(float dt, float speed, float ease, bool capUp);
};

}  // namespace CharacterParts
