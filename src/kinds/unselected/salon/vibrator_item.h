#pragma once
#include <glm/vec3.hpp>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

class CharacterItem;

/// The vibration bed: while a character lies still on it, its mattress shakes and hums and the scanner screen lights
/// up; when the character leaves, the mattress settles and the screen goes dark.
class VibratorItem : public BaseItem {
public:
    static constexpr float SHAKE_X = 0.05f;  // units either way
    static constexpr float SHAKE_Y = 0.02f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void LateTick() override;

    CharacterItem* Character() const { return character.Get(); }

private:
    engine::Handle<CharacterItem> character;
    engine::Handle<engine::Node> targetPlatform;
    glm::vec3 originalPosition{0.0f};
    bool isChangeToOriginal = true;
    PartnerItem displayer;
};
