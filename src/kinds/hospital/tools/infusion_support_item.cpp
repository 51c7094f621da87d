/*
 * Manages the bag and the line of a drip stand. The trigger put on "Pipe" lets a dropped bag find
 * the stand and call ChangeInfusionBag, which swaps bags through AttachItem and ReleaseAttachItem;
 * these two keep bagItem and the bag's colliders in step. The line calls MinusBagFill to drain
 * whatever bagItem holds.
 */
#include "kinds/hospital/tools/infusion_support_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/game_const.h"
#include "framework/consts/layer_const.h"
#include "items/parts/item_making.h"
#include "kinds/hospital/tools/infusion_bag_item.h"
#include "kinds/hospital/tools/infusion_bracelet_item.h"

void InfusionSupportItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    braceletItem.ById(itemData() ? itemData()->scriptParams : std::string());
    if (engine::Node* pipe = model ? model->Find("Pipe") : nullptr) {
        // The trigger is what InfusionBagItem::CheckColls looks for; a model without "Pipe" gets
        // none here.
        pipe->SetLayer(LayerConst::ITEM_COMPONENT);
        InitComponentTrigger(pipe, ItemComponentTrigger::Type::InfusionBagBox);
    }
}

void InfusionSupportItem::InitComponentTrigger(engine::Node* obj, ItemComponentTrigger::Type type) {
    auto* trigger = obj->GetComponent<ItemComponentTrigger>();
    if (!trigger) trigger = obj->AddComponent<ItemComponentTrigger>();
    trigger->Init(this, type, nullptr, nullptr, nullptr);
}

InfusionBraceletItem* InfusionSupportItem::Bracelet() {
    return braceletItem.As<InfusionBraceletItem>();
}

InfusionBagItem* InfusionSupportItem::GetInfusionBag() const {
    for (BaseItem* child : ChildItems())
        if (auto* bag = dynamic_cast<InfusionBagItem*>(child)) return bag;
    return nullptr;
}

bool InfusionSupportItem::ChangeInfusionBag(BaseItem* item) {
    // A bag that already hangs here is not dropped to make room for itself.
    if (InfusionBagItem* old = bagItem.Get(); old && old != item) {
        ReleaseAttachItem(old);
        glm::vec3 from = old->GetNode()->Position();
        // The old bag falls from where it hung down to the height of the stand's own origin.
        old->DropDown(glm::vec2(from.x, GetNode()->Position().y), false);
    }
    if (!AttachItem(item, DepthType::Front, AttachType::PlacePoint, true)) return false;
    // Read after the attach, so the puff and sparkle appear where the bag now hangs.
    glm::vec3 at = item->GetNode()->Position() + ItemMaking::GREETING_OFFSET;
    ItemMaking::Pop(at, ItemMaking::LONG_PUFF_SECONDS);
    ItemMaking::Sparkle(at, ItemMaking::SPARKLE_SECONDS);
    return true;
}

bool InfusionSupportItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    if (auto* bag = dynamic_cast<InfusionBagItem*>(item)) {
        bag->SetAllCollidersEnabled(false);  // a hanging bag is out of reach
        // Recorded here and not in ChangeInfusionBag, so a bag attached by another route is
        // drained too.
        bagItem.Reset(bag);
    }
    return true;
}

void InfusionSupportItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (auto* bag = dynamic_cast<InfusionBagItem*>(item)) {
        bag->SetAllCollidersEnabled(true);
        // Releasing some other bag must not make the stand forget the one it tracks.
        if (bagItem.Get() == bag) bagItem.Reset();
    }
}

// Bags are passed over, or enabling the children again would bring a hanging bag back within
// reach.
void InfusionSupportItem::SetChildsColliderEnabled(bool val) {
    for (BaseItem* child : ChildItems())
        if (!dynamic_cast<InfusionBagItem*>(child)) child->SetAllCollidersEnabled(val);
}

void InfusionSupportItem::SetLayer(int layer, int mapId) {
    BaseItem::SetLayer(layer, mapId);
    // Moving into the drawer also pulls the line off a patient; moving out lets it attach again.
    if (InfusionBraceletItem* line = Bracelet()) line->SetCanAttach(layer != GameConst::LAYER_STORAGE_BOX);
}

void InfusionSupportItem::MinusBagFill(float val) {
    InfusionBagItem* bag = bagItem.Get();
    if (!bag || bag->FillAmount() <= 0) return;
    // One second on a patient asks for 0.1 and takes 0.05, so a full bag lasts about 20 seconds. A
    // last step larger than what is left ends at 0, not below.
    bag->SetFillAmount(std::max(0.0f, bag->FillAmount() - val * DRAIN_SHARE));
}
