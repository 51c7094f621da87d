#pragma once
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

/// The waiting room's number board: each tap calls the next number, 01 to 10 and round again.
class CallNumberItem : public BaseItem {
public:
    static constexpr int MIN_NUM = 1, MAX_NUM = 10;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Shows the number; one outside 1 to 10 shows 1.
    void InitNumber(int val);
    int GetNum() const { return num; }

private:
    DigitReadout digits;
    int num = MIN_NUM;
};
