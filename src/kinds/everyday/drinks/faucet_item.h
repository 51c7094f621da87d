#pragma once
#include "kinds/everyday/drinks/water_dispenser_item.h"

/// A tap that a tap of the finger opens and closes, its handle turning; while it is open its water runs and a cup
/// held under it fills.
class FaucetItem : public WaterDispenserItem {
public:
    enum class State { Close = 0, Open = 1 };
    enum class Anim { Static = 0, Open = 1, Close = 2 };

    static constexpr float CLOSE_ANGLE = 0;  // degrees of the handle
    static constexpr float DEFAULT_OPEN_ANGLE = -90;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }

private:
    static constexpr float TURN_SPEED = 2;  // of a whole handle turn per second
    static constexpr float HANDLE_Z = -0.00001f;
    static constexpr float WATER_Z = 0.00001f;

    void SetState(State v);

    float openAngle = DEFAULT_OPEN_ANGLE;  // degrees; the record's free parameter may name another
    State state = State::Close;
    Anim anim = Anim::Static;
    float animTimer = 0;  // share of the handle turn done
    float curVal = 0, targetVal = 0;
    engine::Handle<engine::Node> faucet;  // the handle; may be absent
};
