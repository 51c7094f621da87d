#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "kinds/unselected/salon/head_contact.h"

/// The scissors: they snip while they are carried, and held against someone's head for a moment they cut a new
/// hairstyle, never the one the head had.
class ScissorItem : public BaseItem {
public:
    static constexpr float SNIP_ANGLE = 20.0f;  // degrees each blade opens
    static constexpr float SNIP_HALF = 0.2f;    // seconds opening, then as long closing

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void OnItemCompTriggerEnter(const ColliderData& c) override;
    void OnItemCompTriggerExit(const ColliderData& c) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

    /// A hairstyle of the scissors' range other than `id`; 0 (bald), with a warning, when the range has no other.
    int NewHairId(int id) const;
    CharacterItem* Target() const { return head.Target(); }
    bool Snipping() const { return playAnim; }

private:
    void TurnBlades(float angle);

    HeadContact head;
    int minHairId = 0, maxHairId = 0;
    bool playAnim = false;
    float animTimer = 0;  // seconds into the snip
    engine::Handle<engine::Node> leftScissor, rightScissor;
};
