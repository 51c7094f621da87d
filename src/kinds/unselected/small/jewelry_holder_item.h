#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class ItemComponentTrigger;

/// A stand with a head, and on it a face, on which hats and glasses can be put as on a character's. It is no
/// character: what looks for a person on the end of a head trigger does not take it for one.
class JewelryHolderItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    /// Takes what is put on the head or the face onto "Head"; refuses an item that already hangs somewhere.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    bool CanPutHead() override { return static_cast<bool>(head); }
    bool CanPutFace() override { return static_cast<bool>(face); }

private:
    /// The drop of `item` on the head or the face: the anchor it goes to, or null when it is refused.
    engine::Node* OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    void MakeTrigger(engine::Node* part, int type);

    engine::Handle<engine::Node> head, face;
};
