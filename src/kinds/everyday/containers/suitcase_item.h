#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A patient's suitcase that a tap opens and shuts; what lies inside can be reached only while it is open.
class SuitcaseItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }

private:
    void SetState(State val);

    engine::Handle<engine::Node> openLook, closeLook;
    engine::Handle<engine::Node> closeColl;  // holds the touch box's other shape, swapped at each change
    State state = State::Close;
};
