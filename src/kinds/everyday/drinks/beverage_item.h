#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/fill_sprite.h"

class ItemComponentTrigger;

/// A bottle or a carton of something to drink: held to a patient's mouth, it opens the mouth and is drunk empty. It
/// is never filled again.
class BeverageItem : public BaseItem {
public:
    static constexpr float DRINK_SPEED = 0.5f;  // of the whole drink per second
    static constexpr float DRINK_ANGLE = 30;    // degrees it tilts at a mouth

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;
    /// A drink taken away at a mouth closes that mouth.
    void OnRemove() override;

    void SetFillAmount(float val);
    void MinusFill(float val);
    float FillAmount() const { return fillAmount; }
    bool IsDrinking() const { return isDrinking; }

private:
    static constexpr float ARCHIVE_OFFSET = 1.0f;  // stored less this, so that a new drink starts full
    static constexpr float FILL_Z = 0.00001f;      // the drink shows just behind its bottle

    void RecoverNormal();
    /// Opens or closes the mouth of the drinker whose trigger it is.
    static void SetMouthOpen(ItemComponentTrigger* mouth, bool open);

    FillSprite waterSprite;  // may be absent: a carton shows no level
    float fillAmount = 1;
    engine::Handle<ItemComponentTrigger> targetItem;  // the mouth it is at
    bool isDrinking = false;
};
