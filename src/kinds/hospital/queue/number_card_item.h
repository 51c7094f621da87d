#pragma once
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

/// A waiting ticket from the ticket machine, printed with its two-digit number.
class NumberCardItem : public BaseItem {
public:
    static constexpr int MIN_NUM = 1, MAX_NUM = 99;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(ArchiveObject& obj) override;

    /// Prints the number; one outside 1 to 99 is ignored.
    void InitNumber(int val);
    /// 0 until a number is printed.
    int GetNum() const { return num; }

private:
    DigitReadout digits;
    int num = 0;
};
