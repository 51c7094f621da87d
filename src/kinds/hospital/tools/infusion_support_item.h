#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"
#include "items/parts/partner_item.h"

class InfusionBagItem;
class InfusionBraceletItem;

/// The drip stand: one bag hangs on its hanger ("Pipe") out of reach of fingers, and its line end (named by the
/// stand's free configuration text) drains that bag while it sits on a patient.
class InfusionSupportItem : public BaseItem {
public:
    static constexpr float DRAIN_SHARE = 0.5f;  // of what the line asks, taken from the bag

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void SetLayer(int layer, int mapId) override;
    void SetChildsColliderEnabled(bool val) override;

    /// Hangs `item` in place of the bag that hangs now, which drops to the floor; false when it cannot hang.
    bool ChangeInfusionBag(BaseItem* item);
    /// The first bag among the child items, or null.
    InfusionBagItem* GetInfusionBag() const;
    void MinusBagFill(float val);
    void InitComponentTrigger(engine::Node* obj, ItemComponentTrigger::Type type);
    InfusionBraceletItem* Bracelet();

private:
    engine::Handle<InfusionBagItem> bagItem;
    PartnerItem braceletItem;
};
