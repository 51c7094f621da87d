#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "framework/singleton.h"

namespace engine {
class Node;
}

/// Shows pooled effects.
class EffectManager : public Singleton<EffectManager> {
public:
    /// A copy of the effect registered under `path`, at the world position with scale 1, given back to the pool
    /// after `lifeTime` seconds; null when no pool holds the path.
    engine::Node* ShowEffect(const std::string& path, glm::vec3 position, float lifeTime);
};
