#pragma once
#include <glm/vec2.hpp>

#include "characters/parts/character_component.h"

namespace CharacterParts {

/// The front or the back of the hair, tinted with the hair colour.
class Hair : public CharacterComponent {
public:
    enum class Dir { Front = 0, Back = 1 };
    static constexpr double FRONT_Z = -4e-5;
    static constexpr double BACK_Z = 14e-5;

    Hair(engine::Node* node, Dir side);

    /// The look of `id` on this side; true when the id changed.
    bool SetHair(int id);
    void SetColor(Color32 value);
    /// Scales the hair by `scaleFactor` of its build-time scale and turns it to `angle` degrees.
    void Flutter(float scaleFactor, float angle);

    Dir dir;
    int hairId = 0;
    Color32 color{0, 0, 0, 255};
    glm::vec2 originalScale{1, 1};
    float hairHeight = 0;  // units from the hair node up to the top of its sprite
};

}  // namespace CharacterParts
