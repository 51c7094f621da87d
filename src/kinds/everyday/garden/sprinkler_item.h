#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class MoundItem;

/// A garden sprinkler that a tap turns on and off. While on it sprays and, every three to four seconds, grows one of
/// the mounds in its reach, the mounds taking turns. It is off whenever the park is entered.
class SprinklerItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;

    State GetState() const { return state; }

private:
    static constexpr float MIN_WAIT = 3.0f;  // seconds between waterings
    static constexpr float MAX_WAIT = 4.0f;
    static constexpr float SPRAY_DEPTH = -0.0004f;

    void ResetWaitTimer();
    /// The mounds in reach as they stand at the first switch-on; later ones are not watered.
    void FindMounds();
    void WaterNextMound();

    State state = State::Close;
    float timer = 0;      // seconds since the last watering
    float waitTimer = 0;  // seconds until the next
    bool moundsFound = false;
    engine::HandleList<MoundItem> mounds;  // whose turn comes first
};
