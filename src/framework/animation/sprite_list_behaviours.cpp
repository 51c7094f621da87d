/*
 * Picks the component that will use a node's sprite list, and leaves a node without a list, or
 * with an empty one, as it is.
 */
#include "framework/animation/sprite_list_behaviours.h"

#include "engine/node.h"
#include "framework/animation/frame_animation.h"
#include "framework/animation/sprite_assets.h"

namespace {
constexpr const char* PLAYING = "playing";
}

void AddSpriteListBehaviours(engine::Node& node, const engine::NodeTemplate&, const engine::ModelTemplate&) {
    auto* list = node.GetComponent<AtlasData>();
    if (!list || list->frames.empty()) return;
    if (!list->animated) {
        node.AddComponent<SpriteAssets>();
        return;
    }
    auto* animation = node.AddComponent<FrameAnimation>();
    // An interval of 0 or less keeps FrameAnimation's default of 0.2 s.
    if (list->interval > 0) animation->interval = list->interval;
    animation->isLoop = list->loop;
    const std::string* playing = node.Property(PLAYING);
    // Exactly "true" is needed; a missing property means stopped.
    animation->isPlaying = playing && *playing == "true";
}
