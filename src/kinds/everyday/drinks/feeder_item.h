#pragma once
#include "kinds/everyday/drinks/cup_item.h"

/// A baby's feeding bottle: it starts full and its milk keeps its own colour, whatever fills it again.
class FeederItem : public CupItem {
public:
    void InitWater(const ItemArchiveData& data) override;
    void PackDetailData(ArchiveObject& obj) override;

private:
    static constexpr float ARCHIVE_OFFSET = 1.0f;  // stored less this, so that a new bottle starts full
};
