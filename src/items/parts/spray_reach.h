#pragma once
#include <vector>

#include "data/color32.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine
class BaseItem;

/// What a spray can held by its foot reaches: a box just left of its nozzle, and the puffs of its mist.
namespace SprayReach {

/// The part triggers inside the reach of the can, nearest first; of equal depth in the order found.
std::vector<engine::Collider*> TriggersInFront(const BaseItem& spray);
/// Gives every puff of the mist its own shade between `colour` and white.
void TintPuffs(engine::Node* mist, Color32 colour);

}  // namespace SprayReach
