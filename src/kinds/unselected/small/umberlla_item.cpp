/*
 * Works out open or closed from the current attach type whenever one of the two attachment
 * callbacks runs, and shows the matching node.
 */
#include "kinds/unselected/small/umberlla_item.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/needed_part.h"

void UmberllaItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    CheckState();
    if (state == State::Open && !updatePosition) AudioManager::Instance().PlaySound(AudioConst::UMBERLLA);
}

void UmberllaItem::OnReleaseAttachItem(BaseItem*) {
    CheckState();
}

void UmberllaItem::CheckState() {
    AttachType how = GetAttachType();
    bool held = how == AttachType::LeftHandTake || how == AttachType::RightHandTake;
    SetState(held ? State::Open : State::Close);
}

void UmberllaItem::SetState(State val) {
    // The state starts as Close, so until the first opening the Open and Close nodes are left as
    // they were loaded.
    if (val == state) return;
    state = val;
    if (engine::Node* open = NeededPart(*this, "Open")) open->SetActive(state == State::Open);
    if (engine::Node* close = NeededPart(*this, "Close")) close->SetActive(state == State::Close);
}
