#pragma once
#include "items/base_item.h"
#include "items/parts/fill_sprite.h"

/// A glass thermometer: a tap sets its red column rising and falling for two seconds, and it stays where it stopped.
class ThermometerBItem : public BaseItem {
public:
    enum class Anim { Static = 0, Change = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Clamps to 0..1 and shows it.
    void SetFillAmount(float val);
    float FillAmount() const { return fillAmount; }
    Anim GetAnim() const { return anim; }

private:
    static constexpr float ANIM_SECONDS = 2.0f;
    static constexpr float MIN_CHANGE_SECONDS = 0.3f;  // how long the column keeps one direction
    static constexpr float MAX_CHANGE_SECONDS = 0.6f;
    static constexpr float SPEED = 0.5f;           // of the whole column per second
    static constexpr float ARCHIVE_OFFSET = 0.5f;  // stored less this, so that a new one starts half full

    void DrawChange();

    FillSprite waterSprite;
    float fillAmount = 0;
    Anim anim = Anim::Static;
    float animTimer = 0;    // seconds since the tap
    float changeTimer = 0;  // seconds left in the current direction
    bool isAdd = false;     // the column is rising
};
