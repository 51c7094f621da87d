/*
 * Switches a stethoscope box between a folded and an unfolded look and keeps its contents in step.
 * A touch unfolds it; on release and at reset CheckState leaves it open on a character and folds
 * it elsewhere. SetState does the whole change, and AttachItem covers items that arrive between
 * changes.
 */
#include "kinds/hospital/tools/stethoscope_box_item.h"

#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "items/parts/box_shape.h"
#include "kinds/hospital/tools/rope_item.h"
#include "kinds/hospital/tools/stethoscope_item.h"

void StethoscopeBoxItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void StethoscopeBoxItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    SetState(State::Unfold);
}

void StethoscopeBoxItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    CheckState();
}

bool StethoscopeBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // SetState hides the children at the moment of folding, so one that joins a folded box later
    // must be hidden here.
    if (state == State::Fold) item->SetVisible(false);
    if (auto* tool = dynamic_cast<StethoscopeItem*>(item)) stethoscope.Reset(tool);
    return true;
}

void StethoscopeBoxItem::CheckState() {
    BaseItem* parent = ParentItem();
    SetState(parent && parent->IsCharacter() ? State::Unfold : State::Fold);
}

void StethoscopeBoxItem::SetState(State val) {
    // Asking for the present state does nothing, so a box released on a patient stays open without
    // its rope being laid out again.
    if (val == state) return;
    state = val;
    engine::Node* fold = model ? model->Find("Fold") : nullptr;
    engine::Node* unfold = model ? model->Find("Unfold") : nullptr;
    if (!fold || !unfold) return;
    bool open = state == State::Unfold;
    fold->SetActive(!open);
    unfold->SetActive(open);
    SetChildsVisible(open);
    if (open) {
        for (BaseItem* child : ChildItems())
            if (auto* rope = dynamic_cast<RopeItem*>(child)) {
                // The chain is laid out afresh once the children are visible; the first rope found
                // is the one handled.
                rope->ResetJoint();
                break;
            }
    } else if (StethoscopeItem* tool = stethoscope.Get(); tool && !ContainsChild(tool)) {
        // A stethoscope away from the box was not among the children hidden above, so it is
        // fetched at once and hidden by itself.
        tool->PutBackPlaceItemImmediately();
        tool->SetVisible(false);
    }
    // The collider takes the shape of the half now shown, so touches match what is drawn.
    CopyBoxShape(open ? unfold : fold, coll.Get());
}
