#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "data/color32.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine
class ItemComponentTrigger;

/// What a carried tool with a nozzle reaches in front of it: a spray, a dryer, a dye.
namespace NozzleReach {

/// The mist of a spray can held by its foot: a box just left of its nozzle, from the foot to its middle.
inline constexpr glm::vec2 SPRAY_MIST_SIZE{3.0f, 0.8f};
inline constexpr glm::vec2 SPRAY_MIST_OFFSET{-1.5f, 1.17f};

/// The nearest component trigger that overlaps the upright box of `size` centred at `centre` (world units) and that
/// `accepts` takes, as its collider; null when none does.
engine::Collider* Nearest(glm::vec2 centre, glm::vec2 size,
                          const std::function<bool(const ItemComponentTrigger&)>& accepts);
/// Gives every puff of the drag effect under `effect` its own shade between `colour` and white.
void TintPuffs(engine::Node* effect, Color32 colour);

}  // namespace NozzleReach
