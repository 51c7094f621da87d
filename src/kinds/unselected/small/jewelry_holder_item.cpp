/*
 * Gives the item two drop zones, a head and a face, and sends a drop on either into AttachItem.
 * Init finds both nodes and puts a trigger on them; the trigger's callback turns its type into an
 * attach type. Head and face items alike end up parented to the head node.
 */
#include "kinds/unselected/small/jewelry_holder_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "items/item_component_trigger.h"
#include "items/parts/needed_part.h"

namespace {

using TriggerType = ItemComponentTrigger::Type;

}  // namespace

void JewelryHolderItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    head.Reset(NeededPart(*this, "Head"));
    // Face is looked up beneath the head, so without a head both handles are empty and MakeTrigger
    // skips them.
    face.Reset(head ? head->Find("Face") : nullptr);
    MakeTrigger(head.Get(), static_cast<int>(TriggerType::Head));
    MakeTrigger(face.Get(), static_cast<int>(TriggerType::Face));
}

void JewelryHolderItem::MakeTrigger(engine::Node* part, int type) {
    if (!part) return;
    // A trigger already on the node is reused, so a second one is not added.
    auto* trigger = part->GetComponent<ItemComponentTrigger>();
    if (!trigger) trigger = part->AddComponent<ItemComponentTrigger>();
    trigger->Init(this, static_cast<TriggerType>(type), {}, {},
                  [this](BaseItem* item, ItemComponentTrigger* t) { return OnComponentAttachItemTrigger(item, t); });
}

engine::Node* JewelryHolderItem::OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!trigger || (trigger->type != TriggerType::Head && trigger->type != TriggerType::Face)) return nullptr;
    AttachType how = trigger->type == TriggerType::Face ? AttachType::PutFace : AttachType::PutHead;
    // Passing false for updatePosition skips the put offsets of the item's record on this path.
    return AttachItem(item, DepthType::Front, how, false) ? head.Get() : nullptr;
}

bool JewelryHolderItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!item || item->ParentItem() || !CanHangItem(item) || !item->itemData()) return false;
    bool onHead = how == AttachType::PutHead;
    if (onHead || how == AttachType::PutFace) {
        if (!head) return false;
        const ItemData& config = *item->itemData();
        item->SetParent(head.Get());
        if (updatePosition)
            item->SetLocalPosition(onHead ? config.putHeadX : config.putFaceX,
                                   onHead ? config.putHeadY : config.putFaceY);
    }
    return BaseItem::AttachItem(item, depthType, how, updatePosition);
}
