#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/particles.h"

namespace engine {

class Resources;

/// The emitters of a baked effect file; nothing (and a logged problem) when it is unreadable.
std::optional<std::vector<EmitterSettings>> ParseEffect(std::string_view text, std::string_view origin);

/// Lets `resources` read baked effects (".effect") as models: a root whose children each carry one emitter.
void RegisterEffectReader(Resources& resources);

}  // namespace engine
