/*
 * Switches a mask between a flat sprite and an opened-out child node. A press opens it; a release
 * or reset chooses the form by whether the parent is a character.
 */
#include "kinds/hospital/face/face_mask_item.h"

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

void FaceMaskItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void FaceMaskItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    SetState(State::State2);
}

void FaceMaskItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    CheckState();
}

void FaceMaskItem::CheckState() {
    SetState(dynamic_cast<CharacterItem*>(ParentItem()) ? State::State2 : State::State1);
}

void FaceMaskItem::SetState(State val) {
    // Without a model the state stays unchanged, so it never claims a form not shown.
    if (val == state || !model) return;
    state = val;
    if (auto* flat = model->GetComponent<engine::SpriteRenderer>()) flat->SetEnabled(state == State::State1);
    if (engine::Node* worn = model->Find("DragModel")) worn->SetActive(state == State::State2);
}
