#pragma once
#include <array>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

class ElevatorItem;

/// The call button beside the lift: a tap opens shut doors and shuts open ones. Its look follows the doors, and so
/// does its touch shape: the box of the open look while they are open, that of the shut look while they are shut.
class ElevatorButtonItem : public BaseItem {
public:
    enum class State { Open = 0, Close = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;

    void SetState(State value);
    State GetState() const { return state; }

private:
    static constexpr size_t COLLIDER_COUNT = 4;  // the touch box, the two of the open look, the one of the shut look

    State state = State::Open;
    PartnerItem elevator;
    std::array<engine::Handle<engine::Collider>, 2> openColls;
    engine::Handle<engine::Collider> closeColl;
};
