/*
 * Follows which character lies on the bed, and drives the screen, the hum and the mattress from
 * that. Attaching and releasing switch the screen and the sound once each, while the late tick
 * shakes the mattress for as long as the character is static.
 */
#include "kinds/unselected/salon/vibrator_item.h"

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/random.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/trace.h"
#include "kinds/unselected/salon/scanner_displayer_item.h"

void VibratorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // Set up ahead of the base Init, so an attachment made during it could already look for the
    // screen.
    displayer.ByScriptType(ItemScriptTypeConst::SCANNER_DISPLAYER);
    BaseItem::Init(std::move(data));
    // Without a mattress the target stays empty and the late tick does nothing, but attaching
    // still works the screen.
    if (Platforms().empty() || !Platforms().front()) {
        Trace::LogWarning(Id() + " has no mattress", GetNode());
        return;
    }
    targetPlatform = Platforms().front();
    originalPosition = targetPlatform->LocalPosition();
}

bool VibratorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    bool attached = BaseItem::AttachItem(item, depthType, how, updatePosition);
    auto* lying = dynamic_cast<CharacterItem*>(item);
    // Other items attach as usual, and the base's answer is passed on unchanged.
    if (!attached || !lying || !lying->IsCharacter()) return attached;
    character.Reset(lying);
    // The hum depends on the screen: with none found, the bed stays silent.
    if (auto* screen = displayer.As<ScannerDisplayerItem>()) {
        screen->IsShowDisplayer(true);
        PlayAudio(AudioConst::VIBRATOR, true);
    }
    return attached;
}

void VibratorItem::ReleaseAttachItem(BaseItem* item) {
    // Releasing anything but the recorded character leaves the screen and the hum as they are.
    if (item && item == character.Get()) {
        character.Reset();
        if (auto* screen = displayer.As<ScannerDisplayerItem>()) {
            screen->IsShowDisplayer(false);
            RemoveAudioPlayer();
        }
    }
    BaseItem::ReleaseAttachItem(item);
}

void VibratorItem::LateTick() {
    engine::Node* platform = targetPlatform.Get();
    if (!platform) return;
    CharacterItem* lying = character.Get();
    if (lying && lying->IsStatic()) {
        // Each shake starts from the resting position, so the mattress stays within its small
        // range however long it runs.
        platform->SetLocalPosition(originalPosition + glm::vec3(engine::Random::Range(-SHAKE_X, SHAKE_X),
                                                                engine::Random::Range(-SHAKE_Y, SHAKE_Y), 0.0f));
        isChangeToOriginal = false;
    } else if (!isChangeToOriginal) {
        // The flag lets the mattress be put back once after shaking, not on every idle frame.
        platform->SetLocalPosition(originalPosition);
        isChangeToOriginal = true;
    }
}
