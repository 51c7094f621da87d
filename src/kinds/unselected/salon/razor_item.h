#pragma once
#include <glm/vec3.hpp>

#include "items/base_item.h"
#include "kinds/unselected/salon/head_contact.h"

/// The razor: it buzzes while it is carried, and held against someone's head for a moment it shaves them bald.
class RazorItem : public BaseItem {
public:
    static constexpr float BUZZ = 0.01f;  // units either way

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void OnItemCompTriggerEnter(const ColliderData& c) override;
    void OnItemCompTriggerExit(const ColliderData& c) override;
    void TouchUp(TouchEventData& touch) override;

    CharacterItem* Target() const { return head.Target(); }

private:
    HeadContact head;
    glm::vec3 originalPos{0.0f};  // the model's local position
};
