#pragma once
#include <vector>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/anchored_effect.h"
#include "items/parts/partner_item.h"

/// The car wash's dryer, sunk in a covered pit. A tap slides the cover aside and raises the dryers, the next tips their
/// nozzles and blows, the next stops them and sinks them under the cover again. Where the dryers stand is kept.
class DryerItem : public BaseItem {
public:
    enum class State { Down = 0, UpStatic = 1, UpLaunch = 2 };
    enum class Anim { Static = 0, Up = 1, Launch = 2, Down = 3 };

    static constexpr float DOWN_Y = -0.3f;  // local y of the dryers in the pit
    static constexpr float UP_Y = 0.4f;
    static constexpr float LAUNCH_ANGLE = -20.0f;  // degrees of the nozzles while they blow
    static constexpr float NORMAL_ANGLE = 0.0f;
    static constexpr float COVER_OPEN_X = -0.42f;
    static constexpr float COVER_CLOSE_X = 0.6f;
    static constexpr float SLIDE_SPEED = 1.0f;   // units a second of the cover and the dryers
    static constexpr float TURN_SPEED = 100.0f;  // degrees a second of the nozzles

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void UpdateFrontDepth() override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    Anim GetAnim() const { return animState; }
    engine::Node* Wind() const { return windEfc.Get(); }

private:
    static constexpr double PART_DEPTH = 0.00001;
    static constexpr double WIND_DEPTH = -0.00025;  // the wind's anchor in front of the nozzle
    static constexpr double WIND_BEHIND = 0.0004;   // the wind this far behind the brush arch
    static constexpr float WIND_FRONT = -0.0004f;   // or in front of the nozzle without an arch

    void SetCoverX(float x);
    void SetDryersY(float y);
    void SetNozzleAngle(float degrees);
    void PlayWindEffect();
    void PlaceWind();

    engine::Handle<engine::Node> cover, dryersTrans;
    std::vector<engine::Handle<engine::Node>> dryers;
    State state = State::Down;
    Anim animState = Anim::Static;
    int animStage = 0;  // which part of a rise or a fall moves now
    float curY = DOWN_Y, curCoverX = COVER_CLOSE_X, dryerAngle = NORMAL_ANGLE;
    AnchoredEffect windEfc;                 // made at the first blow, then switched on and off
    engine::Handle<engine::Node> efcTrans;  // its anchor
    PartnerItem carBrush;                   // the brush arch the wind blows through
};
