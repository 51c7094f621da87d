#pragma once
#include "kinds/everyday/switches/click_show_item.h"

/// A gas stove: a tap lights or puts out its flame, which hisses for as long as it burns, also after a restart.
class GasStoveItem : public ClickShowItem {
public:
    void SetState(State val) override;
};
