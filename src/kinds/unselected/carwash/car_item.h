#pragma once
#include <string>
#include <vector>

#include "data/color32.h"
#include "engine/object.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"

namespace engine {
class SpriteRenderer;
}
class SpriteAssets;

/// A toy car of the car wash. Its painted zones ("Color1", and "Color2" when it has one) take the colour a paint
/// spray gives them, its two wheels take the loose tyre dropped on them and turn while it is driven about. Both
/// colours and both tyres are kept.
class CarItem : public BaseItem {
public:
    static constexpr float SPEED = 360.0f;  // degrees a second that the tyres turn while the car is driven

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchMove(TouchEventData& touch) override;
    void PlayDragSound() override;
    void StopDragSound() override;
    void PackData(ArchiveObject& obj) override;

    void SetLeftTyre(int id);
    void SetRightTyre(int id);
    /// Fits the tyre `id` on one wheel; the tyre that was on it pops off and rolls below the wheel.
    void ChangeTyre(bool isLeft, int id);
    /// Paints the zone of that trigger node: "Color1" is zone 1, any other is zone 2 when the car has one.
    void ChangeColor(const engine::Node* zone, Color32 color);
    /// The zone's colour as its first painted part shows it; white for what is no zone of this car.
    Color32 GetColor(const engine::Node* zone) const;

    int LeftTyreId() const { return leftTyreId; }
    int RightTyreId() const { return rightTyreId; }
    engine::Node* Zone1() const { return color1.Get(); }
    engine::Node* Zone2() const { return color2.Get(); }
    engine::Node* LeftWheel() const { return leftTyre.Get(); }
    engine::Node* RightWheel() const { return rightTyre.Get(); }

private:
    using Renderers = std::vector<engine::Handle<engine::SpriteRenderer>>;

    static constexpr double PART_DEPTH = 0.00001;  // a step of local z between the parts of a zone or the body
    static constexpr float DROP_ABOVE = 0.02f;     // the old tyre falls from this far over the car's foot
    static constexpr float EFFECT_ABOVE = 0.01f;

    /// Makes the zone node a paint trigger, gathers the painted parts under it and paints them.
    void InitZone(engine::Node* zone, Renderers& parts, Color32 color);
    /// Makes the part a trigger of that type owned by the car.
    void InitTrigger(engine::Node* part, ItemComponentTrigger::Type type);
    void ShowTyre(engine::Node* wheel, int id);
    void SetTyreRotate(float degrees);
    static void Paint(const Renderers& parts, Color32 color);
    static Color32 ColorOf(const Renderers& parts);

    engine::Handle<engine::Node> color1, color2;
    Renderers color1s, color2s;
    engine::Handle<engine::Node> leftTyre, rightTyre;
    engine::Handle<SpriteAssets> tyreAssets;
    int leftTyreId = 0, rightTyreId = 0;
    float angle = 0;  // degrees, summed over every drive
};
