#pragma once
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"

/// A patient with a head and a mouth: the head wears what its trigger takes, the mouth eats.
struct Patient : BaseItem {
    std::vector<BaseItem*> eaten;
    engine::Node* head = nullptr;

    bool CanPutHead() override { return true; }
    bool CanEatThings() override { return true; }
    void EatThings(BaseItem* item) override { eaten.push_back(item); }

    /// A trigger part of the model, `size` about `local`, at local z `z`.
    ItemComponentTrigger* AddPart(const char* name, ItemComponentTrigger::Type type, glm::vec2 local, glm::vec2 size,
                                  float z) {
        engine::Node* part = engine::Node::Create(name, Model());
        part->SetLocalPosition(glm::vec3(local, z));
        part->AddComponent<engine::Collider>(glm::vec2(0.0f), size, true);
        auto* trigger = part->AddComponent<ItemComponentTrigger>();
        ItemComponentTrigger::AttachItem wear;
        if (type == ItemComponentTrigger::Type::Head) {
            head = part;
            wear = [this](BaseItem* item, ItemComponentTrigger*) -> engine::Node* {
                if (!CanHangItem(item) || item->ParentItem()) return nullptr;
                item->GetNode()->SetParent(head);
                return AttachItem(item, DepthType::Front, AttachType::PutHead, false) ? head : nullptr;
            };
        }
        trigger->Init(this, type, nullptr, nullptr, wear);
        return trigger;
    }
};

/// A bin: takes whatever may be thrown away.
struct Bin : BaseItem {
    int shakes = 0;
    bool CanDestroyItem(BaseItem*) override { return true; }
    void PlayDestroyShakeAnim() override { ++shakes; }
};

/// Counts taps.
struct Tapper : BaseItem {
    int taps = 0;
    void QuicklyTouch(TouchEventData& touch) override {
        ++taps;
        BaseItem::QuicklyTouch(touch);
    }
};
