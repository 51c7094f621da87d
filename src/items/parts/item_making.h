#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

class BaseItem;
namespace engine {
class Node;
}

/// Making an item in the running scene, the puff and sparkle that greet it, and the buzz when it may not be made.
class ItemMaking {
public:
    static constexpr float PUFF_SECONDS = 1.0f;
    static constexpr float LONG_PUFF_SECONDS = 2.0f;  // a few makers', and what a patient is given or changed by
    static constexpr float SPARKLE_SECONDS = 3.0f;
    static constexpr glm::vec3 GREETING_OFFSET{0.0f, 0.4f,
                                               -0.0004f};  // from the greeted item's foot: over it, in front

    /// A new item of `id` at the world point on the scene layer, linked to `maker` as one of its products; null when
    /// no scene runs or the id cannot be made, and then nothing counts.
    static BaseItem* Make(BaseItem& maker, const std::string& id, glm::vec2 at);
    /// The world point of the model's "CreatePoint", or the maker's own position without one.
    static glm::vec2 CreatePoint(const BaseItem& maker);
    /// The puff of smoke, for `seconds`, without its sound.
    static void Puff(glm::vec3 at, float seconds);
    /// The sparkle, for `seconds`; the pooled effect shown, or null.
    static engine::Node* Sparkle(glm::vec3 at, float seconds);
    /// Whether `maker` may make another (see MakerRule::CanMake), buzzing the refusal when it may not.
    static bool CanMakeOrBuzz(const BaseItem& maker);
    /// "sound_explode" with the puff.
    static void Pop(glm::vec3 at, float seconds);
};
