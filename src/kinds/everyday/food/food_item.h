#pragma once
#include "data/color32.h"
#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class SpriteRenderer;
}

/// Bread, slices, fillings and the other eatables of the kitchen. Beyond being eaten, stackable food piles up into
/// sandwiches and burgers (and may turn into its prepared form as it does), breakable food breaks when it falls from
/// a height, and a burner browns it.
class FoodItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool ScriptCheckCollsEnd() override;
    void TouchUp(TouchEventData& touch) override;
    void FreeFallComplete() override;
    void StartBurn() override;
    void Burn(float time) override;
    /// Also takes a stacked piece onto the stack point; refuses anything that already hangs somewhere or carries
    /// this food, before anything is re-parented.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(ArchiveObject& obj) override;

    void SetColor(Color32 color);
    Color32 BodyColor() const { return bodyColor; }
    /// Nothing lies on it, and it is on the ground or in a hand (through a stack of food or not).
    bool CanStackUp();
    bool InGroundOrHand();
    /// Gives every particle system under the effect `efc` the start colour `color`.
    static void SetEfcColor(engine::Node* efc, Color32 color);

private:
    static constexpr float BREAK_HEIGHT = 1.4f;  // units a breakable food must fall to break
    static constexpr float BROWN_STEP_SECONDS = 0.6f;
    static constexpr int BROWN_GREEN_STEP = 6;
    static constexpr int BROWN_BLUE_STEP = 9;
    static constexpr int BROWN_FROM_GREEN = 191;  // browning goes on while green is at least this
    static constexpr int TOASTED_GREEN = 190;     // at or below it the food is toasted
    static constexpr Color32 TOASTED{255, 190, 160, 255};

    bool IsStackFood() const;
    bool IsBreakable() const;
    BaseItem* FindPartner();
    /// The partner in its prepared form, back where it was; the partner itself when it has none.
    BaseItem* PreparePartner(BaseItem* partner);
    /// The pop and sparkle of a change, at `at` and just in front of the depth `z`.
    static void Pop(glm::vec2 at, double z);

    Color32 bodyColor = Color32::White();
    engine::Handle<engine::SpriteRenderer> modelSprite;
    float burnTime = 0;             // seconds burnt since the last browning step
    bool isChangeWhenFall = false;  // the current fall will break it
};
