/*
 * Finds pressed buttons by casting a zero-direction ray at the touch point against the touch-area
 * layer alone. Find must run first, because it moves the nodes onto that layer. A single button
 * searches all hits for itself, whereas a row judges just the first hit that has a collider.
 */
#include "items/parts/button.h"

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"

void Button::Find(engine::Node* model, const char* path) {
    node.Reset(model ? model->Find(path) : nullptr);
    if (node) node->SetLayer(LayerConst::ITEM_CHECK_AREA);
}

engine::Node* Button::NodeAt(glm::vec2 point) {
    auto hits = engine::PhysicsWorld::Raycast(point, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE,
                                              engine::LayerBit(LayerConst::ITEM_CHECK_AREA));
    for (const engine::RaycastHit& hit : hits)
        if (hit.collider) return hit.collider->GetNode();
    return nullptr;
}

// Goes through all the hits, so the button still answers when another touch area lies over it,
// where NodeAt would return the other one.
bool Button::IsPressedAt(glm::vec2 point) const {
    if (!node) return false;
    auto hits = engine::PhysicsWorld::Raycast(point, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE,
                                              engine::LayerBit(LayerConst::ITEM_CHECK_AREA));
    for (const engine::RaycastHit& hit : hits)
        if (hit.collider && hit.collider->GetNode() == node.Get()) return true;
    return false;
}

void Button::ShowPressed(engine::Node* button, bool pressed) {
    if (!button) return;
    if (engine::Node* down = button->Find("Down")) down->SetActive(pressed);
    if (engine::Node* up = button->Find("Up")) up->SetActive(!pressed);
}

void ButtonRow::Find(engine::Node* model, const char* path) {
    buttons.clear();
    engine::Node* row = model ? model->Find(path) : nullptr;
    if (!row) return;
    for (engine::Node* button : row->Children()) {
        button->SetLayer(LayerConst::ITEM_CHECK_AREA);
        buttons.Add(button);
    }
}

engine::Node* ButtonRow::PressedAt(glm::vec2 point) const {
    engine::Node* first = buttons.First();
    // The row's node is not stored; its name is read through the first button, so an empty row
    // never answers.
    if (!first || !first->Parent()) return nullptr;
    engine::Node* button = Button::NodeAt(point);
    engine::Node* row = button ? button->Parent() : nullptr;
    // Compares names and not nodes, hence the button returned may be missing from this row's own
    // list.
    return row && row->Name() == first->Parent()->Name() ? button : nullptr;
}
