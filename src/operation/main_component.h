#pragma once
#include <array>

#include "operation/operation_component.h"
#include "operation/operation_displayer_item.h"

/// The game menu: eight pictures, "1" to "8", each opening its game at a tap.
class MainComponent : public OperationComponent {
public:
    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;

private:
    std::array<engine::Handle<engine::Node>, OperationDisplayerItem::GAME_COUNT> options;
};
