#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/fill_sprite.h"

class ItemComponentTrigger;

/// The check-up room's play syringe. Held against a patient's arm it cures her at once and empties while the contact
/// lasts: the coloured medicine drops and the plunger slides in. An empty syringe cures nobody; nothing refills it.
class NeedleTubingItem : public BaseItem {
public:
    static constexpr float EMPTY_SPEED = 0.25f;  // of a full syringe per second of contact
    static constexpr float POLE_SCALE = 0.19f;   // units the plunger travels from empty to full
    static constexpr float POLE_BASE = 0.11f;    // the plunger's local y when empty

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Not clamped: the last frame of an injection may take it a little below 0.
    void SetFillAmount(float val);
    float FillAmount() const { return fillAmount; }
    bool IsInjecting() const { return static_cast<bool>(targetItem); }

private:
    float fillAmount = 1;
    FillSprite waterSprite;
    engine::Handle<engine::Node> pole;
    engine::Handle<ItemComponentTrigger> targetItem;  // the arm being injected
};
