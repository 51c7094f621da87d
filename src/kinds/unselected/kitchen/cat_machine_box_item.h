#pragma once
#include "items/base_item.h"

/// The box behind the cat machine's door: while shut, its shelves take nothing and what lies in it cannot be touched.
/// It keeps its own state; the machine's door opens and shuts it.
class CatMachineBoxItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }

private:
    State state = State::Close;
};
