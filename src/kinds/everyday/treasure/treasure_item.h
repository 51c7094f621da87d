#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// The treasure chest: shut until every slot of the key board holds its piece, then open for good, a box that things
/// can be put in.
class TreasureItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(ArchiveObject& obj) override;

    /// Opens the door, once.
    void OpenStatue();
    State GetState() const { return state; }

private:
    void SetState(State val);

    engine::Handle<FrameAnimation> door;  // on "Front/Door"; may be absent
    State state = State::Close;
};
