#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class CharacterItem;

/// The wheelchair: its wheels turn while it is pushed about, and whoever sits in it turns the side by the chair's back
/// away, so that the arm and leg on that side go behind the seat.
class RideItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void FlipHorizontal(bool turnToFront) override;

    CharacterItem* Rider() const { return rideCharacter.Get(); }

private:
    static constexpr float TYRE_TURN_SPEED = 180;  // degrees a second, clockwise

    /// The rider's side away from the viewer follows the way the chair faces.
    void TurnRider(bool toBack);

    engine::Handle<CharacterItem> rideCharacter;
    engine::Handle<engine::Node> leftTyre, rightTyre;
    float angle = 0;  // degrees, summed over every push
};
