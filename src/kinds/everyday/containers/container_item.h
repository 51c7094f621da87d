#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// A piece of furniture with a door (a cupboard, a cabinet) that a tap opens and closes. While it is closed its
/// contents cannot be touched and nothing can be dropped onto its shelves.
class ContainerItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    /// Which door animation is running.
    enum class Anim { Static = 0, Open = 1, Close = 2 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PlayClickSound() override {}
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }

protected:
    virtual void SetOpenColl();
    virtual void SetCloseColl();
    void SetState(State value);
    /// The configured click sounds are the door's pair: entry 0 opens, entry 1 closes; fewer than two, silence.
    void PlayOCSound(bool isOpen);

    engine::Handle<engine::Node> open, close;  // shape children: their boxes are the item's collider in each state
    engine::Handle<FrameAnimation> frameAnim;  // the door on the front mask; may be absent
    State state = State::Close;
    Anim anim = Anim::Static;
};
