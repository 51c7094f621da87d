#pragma once
#include <optional>
#include <string>

#include "engine/object.h"

namespace engine {
class Node;
}

/// A pooled effect that lives under one anchor of a model (smoke over a grill, a shower's rain, a brush arch's foam):
/// made the first time it is wanted, then only switched on and off by its looping, so that what it has given off fades
/// by itself.
class AnchoredEffect {
public:
    /// Makes the effect `name` (a name of the effect folder) under `anchor`, at its origin, unturned and at scale 1,
    /// unless it is already made; nothing without an anchor or a name. With a depth, the anchor is set at that local z
    /// as the effect is made.
    void Make(engine::Node* anchor, const std::string& name, std::optional<double> anchorDepth = std::nullopt);
    /// Switches its looping; nothing while it is not made.
    void SetLoop(bool on) const;
    engine::Node* Get() const { return effect.Get(); }

private:
    engine::Handle<engine::Node> effect;
};
