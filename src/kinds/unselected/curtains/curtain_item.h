#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A stage curtain with a choice of patterns: the rope beside it lets the next pattern come down in front of the
/// shown one, which then becomes the curtain. The pattern shown is kept.
///
/// The model's child "Curtain" holds the patterns as hidden children, each drawn as one sprite; the model itself
/// shows the current pattern, and "Curtain" the one coming down.
class CurtainItem : public BaseItem {
public:
    enum class Anim { Static = 0, Down = 1 };

    static constexpr float UP_POSITION = 8.7f;  // the local y of a pattern waiting above, and where it starts down
    static constexpr float DOWN_POSITION = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void PackData(ArchiveObject& obj) override;

    /// Shows pattern `index` at once; one past the last shows the first.
    void SetCurtain(int index);
    /// Lets the next pattern come down over four seconds; ignored while one is coming down.
    void ChangeNextCurtain();
    bool CanChangeCurtain() const { return anim == Anim::Static; }
    int CurIndex() const { return curIndex; }

private:
    static constexpr float DOWN_SPEED = 0.25f;  // of the way per second

    void ShowPattern(engine::Node* target, int index) const;

    engine::Handle<engine::Node> curtain;
    int curtainAmount = 0;
    int curIndex = 0;
    Anim anim = Anim::Static;
    float animTimer = 0;
};
