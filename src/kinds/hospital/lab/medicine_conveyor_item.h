#pragma once
#include <array>
#include <string>
#include <vector>

#include "items/base_item.h"
#include "items/parts/button.h"

/// The pill belt: each of its three buttons puts a new pill of its colour on the belt, which then runs for four
/// seconds and carries everything on it to the right. A colour's icon hides once as many of its pills lie about as
/// the belt may make.
class MedicineConveyorItem : public BaseItem {
public:
    enum class Anim { Static = 0, Running = 1 };
    static constexpr int PILL_KINDS = 3;
    static constexpr float RUN_SECONDS = 4.0f;
    static constexpr float BELT_END_X = 3.27f;  // local x beyond which nothing on the belt is carried

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    Anim GetAnim() const { return anim; }
    /// The pills of `id` lying on the belt.
    int GetCreateNum(const std::string& id) const;
    const std::string& PillId(int k) const { return pillIds[static_cast<size_t>(k)]; }

private:
    void UpdatePillState();
    void CreatePill(int k);

    Anim anim = Anim::Static;
    float animTimer = 0;  // share of the run done, 0..1
    std::array<Button, PILL_KINDS> buttons;
    std::array<engine::Handle<engine::Node>, PILL_KINDS> pillIcons;
    std::array<std::string, PILL_KINDS> pillIds;        // the icons' names
    std::vector<engine::Handle<engine::Node>> lines;    // the belt's slats, in order
    float startX = 0, endX = 0, lengthX = 0, perX = 0;  // the slats' local x: first, last, span, spacing
    engine::Handle<BaseItem> createPill;
    float moveX = 0, lastX = 0;  // the belt's travel in this run, and as of the last frame
};
