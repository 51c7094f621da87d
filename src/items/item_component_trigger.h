#pragma once
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Node;
}
class BaseItem;

/// A part of an item that reacts to other items by itself: a hand, a mouth, a head, a tyre, an outlet. It sits on a
/// child node of its owner's model, on the item-component physics layer; the owner hands it up to three callbacks.
/// Dragged items report their contacts with it, and drop resolution asks it where to attach.
class ItemComponentTrigger : public engine::Behaviour {
public:
    enum class Type {
        Default = 0,
        LeftHand = 1,
        RightHand = 2,
        LeftLeg = 3,
        RightLeg = 4,
        Mouth = 5,
        Head = 6,
        Face = 7,
        Body = 8,
        LeftTyre = 9,
        RightTyre = 10,
        CarColor = 11,
        WaterOutlet = 12,
        ElectricMachineBox = 13,
        InfusionBagBox = 14
    };

    using EnterCollision = std::function<void(BaseItem* item, ItemComponentTrigger* trigger)>;
    using ExitCollision = std::function<void(BaseItem* item, ItemComponentTrigger* trigger)>;
    /// Asked on drop: the owner attaches the item itself and returns the anchor, or returns null to refuse.
    using AttachItem = std::function<engine::Node*(BaseItem* item, ItemComponentTrigger* trigger)>;

    /// Stores the owner, the type and the callbacks (each may be empty) and puts the node on the component layer.
    void Init(BaseItem* owner, Type componentType, EnterCollision onEnterColl, ExitCollision onExitColl,
              AttachItem onAttachItem);

    Type type = Type::Default;
    engine::Handle<BaseItem> owner;
    EnterCollision OnEnterCollision;
    ExitCollision OnExitCollision;
    AttachItem OnAttachItem;

    /// Legs notice items that touch them by themselves; the other types hear only from the dragged item's side.
    void OnContactEnter(engine::Collider* other) override;
    void OnContactExit(engine::Collider* other) override;

private:
    bool IsLeg() const { return type == Type::LeftLeg || type == Type::RightLeg; }
    static BaseItem* ItemOfCollider(engine::Collider* other);
};
