#pragma once
#include <vector>

#include "items/base_item.h"
#include "items/parts/button.h"

/// The lab's claw machine. A tap on one of its element pieces sends the claw over it: down, grip, up and back. The
/// electric button then zaps the gripped piece for two seconds, and a new element drops out of the machine. Each
/// piece can be taken once; the pieces used and the one in the claw are remembered.
class ElementCreatorItem : public BaseItem {
public:
    enum class Anim { Static = 0, Clamp = 1 };
    enum class BtnAnim { Static = 0, Spring = 1 };

    static constexpr float SPRING_START_VAL = 0.7f;  // the button's height scale when pressed
    static constexpr float SPRING_MINUS_VAL = 0.03f;
    static constexpr float NORMAL_CLAMP_X = -1.16f;  // the claw's rest, in the model's local units
    static constexpr float MIN_CLAMP_Y = 2.8f;
    static constexpr float MAX_CLAMP_Y = 3.8f;
    static constexpr float CLAMP_TAKE_ANGLE = 20.0f;  // degrees
    static constexpr float CLAMP_NORMAL_ANGLE = 0.0f;
    static constexpr float ZAP_SECONDS = 2.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PlayQuicklyClickSound() override {}
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

    Anim GetAnim() const { return anim; }
    int AnimStage() const { return animStage; }
    bool IsZapping() const { return isPlayElectricEfc; }
    /// 1 + the child index of the piece in the claw; 0 when the claw is empty.
    int SelectElementIndex() const { return selectElementIndex; }
    const std::vector<int>& UseIndexs() const { return useIndexs; }
    engine::Node* ClampElement() const { return clampElement.Get(); }

private:
    void CreateSelectElement(bool isPlaceZero);
    void InitElements();
    void SelectElement();
    void SetBtnScale(float scale);
    void SetClampAngles(float left, float right);
    void PlayElectricSound();
    void UpdateSpring(float dt);
    void UpdateZap(float dt);
    void UpdateClaw(float dt);
    void NextStage(const char* sound);
    void MakeElement();

    Button btnElectric;
    engine::Handle<engine::Node> btnElectricSpring, btnElectricSprite;
    BtnAnim btnAnim = BtnAnim::Static;
    bool springUp = false;
    float springVal = 0, springCurVal = 1, springEndVal = 1, springSpeed = 0;  // the button's height scale swings

    engine::Handle<engine::Node> clamp, leftClamp, rightClamp, clampPoint;
    Anim anim = Anim::Static;
    int animStage = 0;
    float animTimer = 0;  // seconds into the stage
    engine::Handle<engine::Node> touchElement;

    engine::Handle<engine::Node> elements;
    std::vector<int> useIndexs;  // child indexes of the pieces taken
    int selectElementIndex = 0;
    engine::Handle<engine::Node> clampElement;  // the copy of the piece held in the claw
    engine::Handle<engine::Node> checkPoint;

    bool isPlayElectricEfc = false;
    float electricTimer = 0;  // seconds into the zap
    bool isTouchBtnElectric = false;
};
