#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"

class FrameAnimation;

/// The clothing machine: the arrows on its display choose a print and a tap on a garment button of its selector
/// makes that garment. The door comes down over what hangs inside, the lights blink for two seconds, the old
/// garments vanish, the new one hangs in the machine with the chosen print, and the door goes up again.
///
/// Under the model's "Front": "Display" with "LeftBtn" and "RightBtn", "ClothingSelector" whose buttons are named by
/// the item id of the garment they make, "Door", and "Mask" with the lights "LightLeft", "LightRight" and "Tips".
class ClothingMachineItem : public BaseItem {
public:
    enum class Anim { Static = 0, MoveUp1 = 1, StayDown = 2, MoveDown1 = 3, MoveDown2 = 4 };

    static constexpr float UP_POSITION = 1.84f;  // the door's local y when up
    static constexpr float DOWN_POSITION = 0.58f;
    static constexpr float BLINK_SECONDS = 2.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

    /// Chooses print `id`, wrapping round past either end of the prints there are.
    void SetIcon(int id);
    int IconId() const { return iconId; }
    int MaxIconId() const { return maxIconId; }
    Anim GetAnim() const { return anim; }

private:
    void PressGarment(engine::Node* button);
    void MakeGarment();
    void SetDoorY(float y);
    void PlayLights(bool play);
    void SetGarmentCollidersEnabled(bool val);
    FrameAnimation* Light(const char* name) const;

    int iconId = 0;
    int minIconId = 1;
    // The prints are drawn from a list of tops prints, and none is shipped: the arrows only switch between 0 and 1.
    int maxIconId = 0;
    int selectClothingIndex = 0;
    ButtonRow clothingSelector;
    engine::Handle<engine::Node> selector;  // the row's node, which tells this machine's buttons from another's
    Button leftBtn, rightBtn;
    engine::Handle<engine::Node> door;
    engine::Handle<FrameAnimation> leftLightAnim, rightLightAnim, tipsAnim;
    Anim anim = Anim::Static;
    float animTimer = 0;
};
