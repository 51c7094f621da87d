#include "engine/platform/processor_features.h"

#include <SDL.h>

namespace engine {

void LearnProcessorFeatures() {
    SDL_SIMDGetAlignment();  // works out every feature, once
}

}  // namespace engine
