/*
 * Toggles an alarm by touch: SetState starts or stops the ringing, and while it rings LateTick
 * swaps the red and green lamps at a fixed interval. The parity of curIndex decides which lamp
 * comes next.
 */
#include "kinds/everyday/elevator/alertor_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"

void AlertorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* m = model.Get()) {
        red.Reset(m->Find("Red"));
        green.Reset(m->Find("Green"));
    }
    // The lamps keep the drawing's look until the first blink or tap; only the ringing comes back.
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void AlertorItem::SetState(State value) {
    // Keeps the sound from being started again when it already rings.
    if (value == state) return;
    state = value;
    if (state == State::Open)
        PlayDragSound();
    else
        StopDragSound();
}

void AlertorItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (state == State::Open) {
        SetState(State::Close);
        curIndex = 0;
        // A silenced alarm rests with red on and green off, since LateTick returns early from then
        // on.
        SetLampState(true);
    } else {
        SetState(State::Open);
        // The tap itself shows green, so the count starts at 1: the first blink is odd and shows
        // red, the next is even and shows green.
        curIndex = 1;
        waitTimer = 0;
        SetLampState(false);
    }
}

void AlertorItem::LateTick() {
    BaseItem::LateTick();
    if (state != State::Open) return;
    waitTimer += engine::Time::Delta();
    if (waitTimer <= BLINK_SECONDS) return;
    // Starts again from zero and drops the excess, so a long frame causes one swap, not several.
    waitTimer = 0;
    SetLampState(curIndex % 2 == 1);
    ++curIndex;
}

void AlertorItem::SetLampState(bool val) {
    if (engine::Node* lamp = red.Get()) lamp->SetActive(val);
    if (engine::Node* lamp = green.Get()) lamp->SetActive(!val);
}

void AlertorItem::SetModelEnabled(bool val) {
    if (engine::Node* m = model.Get()) m->SetActive(val);
}

void AlertorItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
