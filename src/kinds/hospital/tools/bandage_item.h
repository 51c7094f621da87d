#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/latest_contact.h"

/// A bandage roll that wraps the body part it is let go on: the head, either hand or either leg. While it is carried
/// over a free part it already shows the shape it will take there; on, it keeps that shape at the depth of the
/// sleeve or trouser leg. A part takes one bandage at a time, as the character says.
class BandageItem : public BaseItem {
public:
    enum class State { Normal = 0, Head = 1, LeftHand = 2, RightHand = 3, LeftLeg = 4, RightLeg = 5 };
    static constexpr float LEFT_LEG_X = 0.05f, RIGHT_LEG_X = 0.07f;  // local x of the leg look, units

    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    bool ScriptCheckCollsStart() override;
    void OnAttachItemComplete(bool updatePosition) override;
    void UpdateFrontDepth() override;
    // It reaches a patient only through its own start of the drop.
    bool CanPlaceInHead() override { return false; }
    bool CanPlaceInFace() override { return false; }
    bool CanPlaceInBody() override { return false; }
    bool CanPlaceInHand() override { return false; }

    void CheckState();
    void SetState(State val);
    State GetState() const { return state; }

private:
    State state = State::Normal;  // derived again from where it hangs, never stored
    LatestContact contact;        // the free parts it is carried over
};
