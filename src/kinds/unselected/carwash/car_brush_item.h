#pragma once
#include <vector>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/anchored_effect.h"

/// The car wash's brush arch. A tap raises its rolling brushes out of the floor, the next sets them spinning in foam,
/// the next stops them; once they have run down they sink again and every car under the arch sparkles clean. Whether
/// the brushes are up, and whether they roll, is kept.
class CarBrushItem : public BaseItem {
public:
    enum class State { Down = 0, UpStatic = 1, UpRoll = 2 };
    enum class Anim { Static = 0, Up = 1, Down = 2 };

    static constexpr float DOWN_Y = -4.0f;  // local y of the brushes sunk in the floor
    static constexpr float UP_Y = 0.2f;
    static constexpr float MAX_SPEED = 180.0f;    // degrees a second of the rolling brushes
    static constexpr float ACCELERATION = 90.0f;  // degrees a second squared, speeding up and running down
    static constexpr float LIFT_SPEED = 4.0f;     // units a second that the brushes rise and sink

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    Anim GetAnim() const { return animState; }
    float Speed() const { return speed; }
    engine::Node* Foam() const { return bubbleEfc.Get(); }

private:
    static constexpr double PART_DEPTH = 0.00001;
    static constexpr double FOAM_DEPTH = -0.00025;  // the foam in front of the brushes

    void SetBrushesUp(bool up);
    void SetBrushY(float y);
    void PlayBubbleEffect();
    void StopBubbleEffect();
    void CheckCarIsClean();

    std::vector<engine::Handle<engine::Node>> brushes, balls;
    State state = State::Down;
    Anim animState = Anim::Static;
    float curY = DOWN_Y;
    float ballAngle = 0;       // degrees
    float speed = 0;           // degrees a second
    AnchoredEffect bubbleEfc;  // made at the first roll, then switched on and off
};
