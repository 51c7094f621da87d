#pragma once
#include "items/base_item.h"

/// The sliding front door of the cat machine: a tap slides it open or shut, and the box behind it (the scene's first
/// cat machine box) opens or shuts with it at once, so that its shelves and contents can be used only while open.
class CatMachineItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    enum class Anim { Static = 0, Open = 1, Close = 2 };
    static constexpr float OPEN_POSITION = 1.42f;  // the door's local x when open, units
    static constexpr float SLIDE_SECONDS = 1.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void LateTick() override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }

private:
    State state = State::Close;
    Anim anim = Anim::Static;
    float animTimer = 0;  // seconds into the slide
};
