/*
 * Sets up an outlet trigger that cups react to and shows the stream by the list of cups filling
 * there. The cups drive it: they call AddTargetItem on arrival and RemoveTargetItem on leaving,
 * and both end in ShowStream.
 */
#include "kinds/everyday/drinks/water_dispenser_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

void WaterDispenserItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    if (engine::Node* outlet = model->Find("WaterOutlet")) {
        waterOutlet.Reset(outlet);
        // No callbacks are needed, because the cup handles the contact and reaches this item
        // through the trigger's owner.
        InitComponentTrigger(outlet, ItemComponentTrigger::Type::WaterOutlet, nullptr, nullptr);
    }
    if (engine::Node* stream = model->Find("Water")) {
        water.Reset(stream);
        Color32 c = GetBodyColor();
        if (auto* sprite = stream->GetComponent<engine::SpriteRenderer>()) sprite->color = c.Tint();
    }
}

void WaterDispenserItem::InitComponentTrigger(engine::Node* obj, ItemComponentTrigger::Type type,
                                              ItemComponentTrigger::EnterCollision onEnter,
                                              ItemComponentTrigger::ExitCollision onExit) {
    auto* trigger = obj->GetComponent<ItemComponentTrigger>();
    // Reuses a trigger the node already has, so that one contact is not reported by two.
    if (!trigger) trigger = obj->AddComponent<ItemComponentTrigger>();
    trigger->Init(this, type, std::move(onEnter), std::move(onExit), nullptr);
}

void WaterDispenserItem::AddTargetItem(BaseItem* item) {
    targetItems.Prune();
    // A cup is listed once at most, so a single removal is enough to let the stream stop.
    if (item && !targetItems.Contains(item)) targetItems.Add(item);
    ShowStream();
}

void WaterDispenserItem::RemoveTargetItem(BaseItem* item) {
    targetItems.Remove(item);
    // Pruned before the stream is decided, as one leftover entry would keep it showing.
    targetItems.Prune();
    ShowStream();
}

void WaterDispenserItem::ShowStream() {
    if (water) water->SetActive(!targetItems.empty());
}

bool WaterDispenserItem::StreamShown() const {
    return water && water->ActiveSelf();
}
