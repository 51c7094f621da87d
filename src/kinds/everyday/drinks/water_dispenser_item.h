#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"

/// A water cooler: a cup held at its outlet fills, and its stream shows for as long as any cup fills there.
class WaterDispenserItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;

    void AddTargetItem(BaseItem* item);
    void RemoveTargetItem(BaseItem* item);
    bool StreamShown() const;

protected:
    void InitComponentTrigger(engine::Node* obj, ItemComponentTrigger::Type type,
                              ItemComponentTrigger::EnterCollision onEnter, ItemComponentTrigger::ExitCollision onExit);
    void ShowStream();

    engine::Handle<engine::Node> waterOutlet;  // where cups are held
    engine::Handle<engine::Node> water;        // the stream
    engine::HandleList<BaseItem> targetItems;  // cups filling now
};
