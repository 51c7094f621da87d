#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Collider;
}
class CharacterItem;

/// Finding the head that a salon tool's nozzle points at.
namespace HeadInFront {

/// The nearest character's head trigger that overlaps the box of `size` centred at `centre` (world units), or null.
engine::Collider* Find(glm::vec2 centre, glm::vec2 size);
/// The character whose head trigger `head` is, or null.
CharacterItem* Owner(const engine::Collider* head);

}  // namespace HeadInFront
