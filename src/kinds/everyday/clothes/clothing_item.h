#pragma once
#include "kinds/everyday/clothes/garment_item.h"

/// A tops or a pair of pants. Dropped on a character's body (tops) or legs (pants) it dresses the character: a tops is
/// then worn, hidden, on the body until the next tops replaces it; pants live on as the character's part id and the
/// item goes. A tops may carry a print, kept in its record.
class ClothingItem : public GarmentItem {
public:
    static constexpr size_t SLEEVE_FIELDS = 5;  // comma-separated fields of a tops' script parameters
    static constexpr size_t LEFT_SLEEVE_FIELD = 2;
    static constexpr size_t RIGHT_SLEEVE_FIELD = 4;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;
    void PackData(ArchiveObject& obj) override;

    /// The print on the unfolded tops; none for 0 or less. No print pictures are shipped, so none is drawn.
    void SetIcon(int id);
    int GetIcon() const;
    bool IsTops() const;

protected:
    void InitBody() override;
    void FitCollider(State shown) override;

private:
    void ShowPrint();
    void InitTopsBody(int topsId);
    void InitPantsBody(int pantsId);
    bool TryDressTops();
    bool TryDressPants();
};
