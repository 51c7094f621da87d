#include "engine/component.h"

#include "engine/engine.h"

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    if (Engine::Exists()) Engine::Get().Unregister(this);
}

}  // namespace engine
