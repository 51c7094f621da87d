#pragma once
#include "items/base_item.h"
#include "items/parts/anchored_effect.h"

/// A switch for a lasting effect (bubbles, sparkles): a tap starts it or lets it fade, and the choice is kept.
class EffectItem : public BaseItem {
public:
    enum class State { Hide = 0, Show = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    engine::Node* Effect() const { return effect.Get(); }

private:
    static constexpr double EFFECT_DEPTH = -0.0004;  // the effect in front of the item

    void ShowEffect();

    State state = State::Hide;
    AnchoredEffect effect;
};
