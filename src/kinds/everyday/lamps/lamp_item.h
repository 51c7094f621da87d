#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A lamp the child switches on and off with a tap. While it is on and has power it shows its glow and lends the
/// scene its light; the wall's electric brake gives and takes that power.
class LampItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    void HadEletric(bool val);
    State GetState() const { return state; }

private:
    static constexpr double LIGHT_DEPTH = 0.00001;  // how far the glow sits in front of or behind the lamp

    void ShowLight(bool on);

    engine::Handle<engine::Node> lightTrans;
    State state = State::Close;
    bool hadEletric = true;
    float lightValue = 0;  // added to the scene's light while shining; 0 when the record gives no number
};
