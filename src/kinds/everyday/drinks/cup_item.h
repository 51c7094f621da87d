#pragma once
#include "data/color32.h"
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/fill_sprite.h"

class ItemComponentTrigger;

/// A cup: held under a tap or a dispenser it fills, taking on the colour of what flows in; held to a mouth it is
/// drunk empty.
class CupItem : public BaseItem {
public:
    enum class State { Static = 0, AddFill = 1, MinusFill = 2 };

    static constexpr float FILL_SPEED = 0.5f;  // of a whole cup per second, filling or drinking
    static constexpr float DRINK_ANGLE = 30;   // degrees the cup tilts at a mouth

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;
    /// A cup taken away while it works leaves its dispenser and its drinker as they were before it came.
    void OnRemove() override;

    virtual void InitWater(const ItemArchiveData& data);
    virtual void LatedUpdateFill();
    virtual void PackDetailData(ArchiveObject& obj);

    void AddFill(float val);
    void MinusFill(float val);
    bool isFull() const { return fillAmount >= 1; }
    /// Moves the liquid toward `color` by the share that this frame's inflow has of the cup.
    void UpdateMixColor(Color32 color);
    float FillAmount() const { return fillAmount; }
    State GetState() const { return state; }
    Color32 LiquidColor() const;

    /// What a dispenser or a dynamo registers at its outlet; a faucet does not.
    static bool RegistersCups(const BaseItem* owner);

protected:
    void SetFillAmount(float val);
    void SetLiquidColor(Color32 color);
    static Color32 MixColor(Color32 color1, Color32 color2, float fill1, float fill2);

    float fillAmount = 0;
    FillSprite waterSprite;
    Color32 liquidColor{255, 255, 255, 255};  // the water sprite's tint
    Color32 mixColor;                         // of the liquid flowing in
    bool needMixColor = false;                // whether what flows in colours the cup

private:
    static constexpr float MAX_OLD_SHARE = 0.97f;  // each frame moves the colour by at least the rest

    void StartWorkingAt(ItemComponentTrigger* trigger, State working);
    /// Tells the current target's owner that the cup has gone.
    void LeaveTarget();
    void RecoverNormal();

    State state = State::Static;
    engine::Handle<ItemComponentTrigger> targetItem;  // the outlet or the mouth worked at
};
