#pragma once
#include "engine/physics/collider.h"

namespace engine {

/// Whether two boxes given by their world corners overlap or touch. Both must have some area (see
/// Collider::MIN_EXTENT); a box of no area cannot be tested.
bool CornersOverlap(const Corners& a, const Corners& b);

/// Whether the corners bound a box of some area.
bool HasArea(const Corners& corners);

/// Whether the box's sides run along the world axes, so that its bounds are the box itself.
bool IsAxisAligned(const Corners& corners);

}  // namespace engine
