#include "kinds/everyday/containers/washing_machine_item.h"

#include <glm/vec3.hpp>
#include <string>

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"

namespace {

constexpr float SUDS_DEPTH = -0.01f;  // on the window, in front of its door and of what churns behind it
constexpr glm::vec3 CLEAN_SPARKLE_OFFSET{0.0f, 1.2f, -0.0004f};  // from the machine's foot: over its round window

}  // namespace

void WashingMachineItem::ResetState() {
    ContainerItem::ResetState();
    CheckIsWashing();  // loaded shut with washing inside, it washes at once
}

void WashingMachineItem::CheckIsWashing() {
    if (!ChildItems().empty() && state == State::Close) {
        PlayDragEffect(SUDS_DEPTH);
        PlayAudio(AudioConst::WASHING_MACHINE, true);
    } else {
        StopDragEffect();
        RemoveAudioPlayer();
    }
}

void WashingMachineItem::LateTick() {
    if (anim == Anim::Static) return;
    ContainerItem::LateTick();
    if (anim != Anim::Static || ChildItems().empty()) return;
    if (state == State::Close) {
        CheckIsWashing();
        return;
    }
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    if (engine::Node* self = GetNode())
        ItemMaking::Sparkle(self->Position() + CLEAN_SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
    StopDragEffect();
    RemoveAudioPlayer();
}
