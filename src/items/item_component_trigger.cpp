/*
 * Passes the contacts of leg parts on to the owner's callbacks, each with the item behind the
 * collider and the part itself. Before Init the type is Default and the callbacks are empty, so
 * contacts go nowhere.
 */
#include "items/item_component_trigger.h"

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/layer_const.h"
#include "items/base_item.h"

void ItemComponentTrigger::Init(BaseItem* ownerItem, Type componentType, EnterCollision onEnterColl,
                                ExitCollision onExitColl, AttachItem onAttachItem) {
    owner.Reset(ownerItem);
    type = componentType;
    OnEnterCollision = std::move(onEnterColl);
    OnExitCollision = std::move(onExitColl);
    OnAttachItem = std::move(onAttachItem);
    GetNode()->SetLayer(LayerConst::ITEM_COMPONENT);
}

// Looks for the item on the parent of the collider's node, so an item is found only when its
// collider sits on a direct child.
BaseItem* ItemComponentTrigger::ItemOfCollider(engine::Collider* other) {
    if (!other || other->Layer() != LayerConst::ITEM) return nullptr;
    engine::Node* parent = other->GetNode()->Parent();
    return parent ? parent->GetComponent<BaseItem>() : nullptr;
}

void ItemComponentTrigger::OnContactEnter(engine::Collider* other) {
    if (!IsLeg() || !OnEnterCollision) return;
    if (BaseItem* item = ItemOfCollider(other)) OnEnterCollision(item, this);
}

void ItemComponentTrigger::OnContactExit(engine::Collider* other) {
    if (!IsLeg() || !OnExitCollision) return;
    if (BaseItem* item = ItemOfCollider(other)) OnExitCollision(item, this);
}
