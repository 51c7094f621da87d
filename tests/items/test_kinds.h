#pragma once
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "item_scene.h"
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

inline std::shared_ptr<ItemData> PatientConfig() {
    return ItemScene::Config("patient", [](ItemData& c) {
        c.scriptType = ItemScriptTypeConst::CHARACTER;
        c.type = ItemTypeConst::CHARACTER;
        c.placeType = 1024;
    });
}

/// A patient at x 0 whose head (at 1.6) and mouth (at 1.3, nearer) overlap where things are dropped on it.
inline Patient* MakePatient(ItemScene& scene) {
    auto* patient = scene.Make<Patient>(PatientConfig(), {0, 0}, {0.8f, 2.0f});
    patient->AddPart("Head", ItemComponentTrigger::Type::Head, {0, 1.6f}, {1.0f, 0.8f}, -0.0002f);
    patient->AddPart("Mouth", ItemComponentTrigger::Type::Mouth, {0, 1.3f}, {1.0f, 0.6f}, -0.0003f);
    return patient;
}

inline Bin* MakeBin(ItemScene& scene, glm::vec2 at) {
    return scene.Make<Bin>(ItemScene::Config("bin", [](ItemData& c) { c.canDrag = false; }), at, {1.2f, 1.2f});
}
