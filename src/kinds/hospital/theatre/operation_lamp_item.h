#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// The round theatre lamp on the ceiling. A tap opens it, its shutters turning open before it lights the scene, or
/// closes it, darkening the scene at once while the shutters turn shut. Its touch shape follows: the whole lamp when
/// open, the lamp's rim when shut.
class OperationLampItem : public BaseItem {
public:
    enum class Anim { Static = 0, Close = 1, Open = 2 };
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val, bool isChangeAnim);
    State GetState() const { return state; }
    bool IsAnimating() const { return anim != Anim::Static; }

private:
    Anim anim = Anim::Static;
    State state = State::Close;
    float lightValue = 0;  // added to the scene's light while open
    engine::Handle<engine::Node> lightTrans;
    engine::Handle<FrameAnimation> frameAnim;
};
