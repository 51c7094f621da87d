#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"
#include "items/parts/partner_item.h"

class FrameAnimation;

/// The check-up room's examination bed. Its confirm button folds it between lying flat and sitting up, carrying the
/// patient along; whatever lies or sits on it starts the vital-signs display that its free parameter names.
class SitLieBeDItem : public BaseItem {
public:
    enum class State { Lie = 0, Sit = 1 };

    static constexpr float DIF_Y = 0.25f;              // units the seat lies above a sitter's lie height
    static constexpr glm::vec2 LIE_AT{0.0f, 0.0f};     // a lying patient's place on the lie point
    static constexpr glm::vec2 SIT_AT{0.0f, -0.852f};  // a sitter's place on the sit point
    static constexpr float SLIDE_SPEED = 4.0f;         // of the whole slide per second, so it takes 0.25 s
    static constexpr float SIT_POINT_RISE = 0.852f;    // units from the lie point up to the seat, before DIF_Y

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void TouchDown(TouchEventData& touch) override;
    void PlayQuicklyClickSound() override {}
    bool CanLie() override;
    bool CanSit() override;
    void PackData(ArchiveObject& obj) override;
    void OnRemove() override;

    State GetState() const { return state; }
    bool IsChanging() const { return isChanging; }

private:
    void SetBedState(int val);
    void Fold();
    void PlayFoldSound() const;
    void CheckDisplayerState();
    /// Gives the patient of a fold back her colliders and forgets her.
    void EndSlide();

    State state = State::Lie;
    Button btnConfirm;
    engine::Handle<FrameAnimation> frontAnim, backAnim;
    engine::Handle<engine::Node> liePoint, sitPoint;
    bool isChanging = false;
    bool isRefolding = false;                  // the fold itself is taking the patient off to hang her again
    float timer = 0;                           // share of the slide done, 0..1
    glm::vec2 slideFrom{0.0f}, slideTo{0.0f};  // the patient's local position at the start and end of the slide
    engine::Handle<BaseItem> character;
    PartnerItem bodyDataDisplayer;
};
