#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"

class CharacterItem;

/// The salon chair's hood: two arrows on its display choose a hairstyle, and the confirm button on the hood brings it
/// down over whoever sits on the machine's seat, who comes out with that hairstyle in a burst of sparkles. With
/// nobody seated the hood only twitches.
class HairDressingMachineItem : public BaseItem {
public:
    enum class State { Static = 0, MoveDown = 1, StayDown1 = 2, StayDown2 = 3, MoveUp = 4, Error = 5 };

    static constexpr float UP_POSITION = 5.0f;  // the hood's local y
    static constexpr float DOWN_POSITION = 4.54f;
    static constexpr float BACK_UP_POSITION = 2.6f;  // the back mask's local y, which moves with the hood
    static constexpr float BACK_DOWN_POSITION = 2.14f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void OnRemove() override;
    void PackData(ArchiveObject& obj) override;

    /// Shows the hairstyle `id` on the display, wrapping round at either end of the range.
    void SetHair(int id);
    int HairId() const { return hairId; }
    State GetState() const { return state; }
    float HoodY() const;

private:
    void Confirm();
    /// The first character sitting on one of the machine's seats, or null.
    CharacterItem* SeatedCharacter() const;
    void PlaceHood(float hoodY, float backY);
    void ChangeHair();

    int hairId = 0;
    int minHairId = 0, maxHairId = 0;
    State state = State::Static;
    float stateTime = 0;  // seconds in the current state
    engine::Handle<engine::Node> headCover, display;
    Button confirmBtn, leftBtn, rightBtn;
    engine::Handle<engine::Node> frontHair, backHair;  // the preview's hair, whose "Sprite" shows the look
    engine::Handle<CharacterItem> selectCharacter;
};
