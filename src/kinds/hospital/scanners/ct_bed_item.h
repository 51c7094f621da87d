#pragma once
#include "items/base_item.h"
#include "items/parts/partner_item.h"

class CTItem;

/// The round scanner's bed. Its top, with whoever lies on it, slides into the ring and out again at a touch of the
/// console; the console's readings run while the bed is in and carries someone. It always starts out, and whoever
/// lies on it comes out with it.
class CTBedItem : public BaseItem {
public:
    enum class State { Static = 0, Running = 1 };

    static constexpr float LEFT_X = -1.8f;  // the top's local x inside the ring
    static constexpr float RIGHT_X = 0.0f;  // and out of it
    static constexpr float SLIDE_SECONDS = 1.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    /// Slides the top in when it is out and out when it is in; during a slide it only sounds a refusal.
    void ClickButton();
    State GetState() const { return state; }
    bool IsSliding() const { return isPlayAnim; }

private:
    void IsCTRunning(bool val);
    void SetModelX(float x);

    State state = State::Static;
    bool isPlayAnim = false;
    float curVal = RIGHT_X, targetVal = RIGHT_X;  // the top's local x where the slide starts and ends
    float timer = 0;                              // seconds into the slide
    PartnerItem ct;
};
