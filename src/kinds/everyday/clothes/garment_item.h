#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class SpriteAssets;

/// A garment that lies folded, showing a small folded picture, and shows itself unfolded, drawn with the very parts
/// a character wears, while it is carried or hangs on a hanger or in a clothing machine. Folded, other things may be
/// laid on it; while something lies on it, it neither unfolds nor hangs nor dresses anyone.
class GarmentItem : public BaseItem {
public:
    enum class State { Fold = 0, Unfold = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    /// A hand never reaches for an unfolded garment carried across it.
    void OnContactEnter(engine::Collider* other) override;
    bool CanAttatchItem() override { return ChildItems().empty(); }
    bool CanPlaceItem(BaseItem* item) override;
    bool CanPlaceOnPlatform(BaseItem* platform) override;
    /// Taken off a character or a hanger, the garment shows itself again as it now lies.
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    void OnAttachItemComplete(bool updatePosition) override;

    /// Hidden while worn; else unfolded on a hanger or in a clothing machine and folded anywhere else.
    virtual void CheckState();
    State GetState() const { return state; }

protected:
    /// The folded picture of part `id`, standing on the item's origin.
    void SetFoldSprite(int id);
    void SetState(State value);
    /// Builds the unfolded look; runs once, at the first unfold.
    virtual void InitBody() = 0;
    /// The touch box of the state; the base keeps the model's.
    virtual void FitCollider(State) {}

    engine::Handle<engine::Node> body;  // the unfolded look
    engine::Handle<engine::Node> icon;  // the folded look
    engine::Handle<SpriteAssets> spriteAssets;

private:
    void ShowState();

    State state = State::Fold;
    bool isInitBody = false;
};
