#pragma once
#include "items/base_item.h"
#include "items/parts/anchored_effect.h"

/// A toaster: a slice put in it toasts for three seconds, browning, then pops up done and browns no further. Taking
/// it out readies the toaster for the next slice; the smoke goes on until then.
class BreakMakerItem : public BaseItem {
public:
    enum class BreakState { Static = 0, Completed = 1 };
    enum class Anim { Static = 0, Up = 1 };
    static constexpr float UP_POSITION = 0.3f;  // the popped slice's local height, units
    static constexpr float TOAST_SECONDS = 3.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void LateTick() override;
    void PackData(ArchiveObject& obj) override;

    BreakState GetBreakState() const { return breakState; }
    engine::Node* Smoke() const { return smokeEfc.Get(); }

    bool isBurn = false;

private:
    static constexpr float POP_SPEED = 5.0f;    // of the pop's length per second
    static constexpr float TOAST_SPEED = 2.5f;  // browning, in seconds of a plain burner per second

    void IsBurn(bool val);
    void RaiseSlices(float height);

    BreakState breakState = BreakState::Static;
    Anim anim = Anim::Static;
    float animTimer = 0;  // seconds toasting, or the pop's progress from 0 to 1
    AnchoredEffect smokeEfc;
};
