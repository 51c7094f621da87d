#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// The car wash's lift. Each tap raises its deck one step, to 0.3 and then 0.6, and the third lowers it to the floor
/// again; its springs stretch with it, and what stands on its deck goes along. Its height is kept.
class LiftItem : public BaseItem {
public:
    enum class State { Height0 = 0, Height1 = 1, Height2 = 2 };
    enum class Anim { Static = 0, MoveToHeight1 = 1, MoveToHeight2 = 2, MoveToHeight0 = 3 };

    static constexpr float HEIGHT_0 = 0.0f, HEIGHT_1 = 0.3f, HEIGHT_2 = 0.6f;
    static constexpr float SCALE_0 = 1.0f, SCALE_1 = 1.1f, SCALE_2 = 1.2f;  // of the springs at each height
    static constexpr float MOVE_SPEED = 1.0f;                               // units a second

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetLiftY(float y);
    State GetState() const { return state; }
    Anim GetAnim() const { return anim; }
    float CurY() const { return curY; }

private:
    static constexpr double LIFT_DEPTH = 0.00001;
    static constexpr double SPRING_DEPTH = 0.00002;
    static constexpr float SPRING_STRETCH = 3.0f;  // the springs' scale grows by the height over this

    static float HeightOf(State state);
    void SetSpringScale(float scale);

    engine::Handle<engine::Node> lift, spring1, spring2;
    State state = State::Height0;
    Anim anim = Anim::Static;
    float curY = HEIGHT_0;
};
