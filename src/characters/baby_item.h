#pragma once
#include "characters/character_item.h"

/// A newborn: a character with a body, a head and a face only, no arms, legs or hair. It is fed, falls ill and is
/// cured, blinks and smiles; it wears one baby garment; it is put on seats as it is and sleeps lying in a baby bed.
/// It never goes into the drawer.
class BabyItem : public CharacterItem {
public:
    static constexpr int LIE_ANGLE = 90;  // degrees, lying in a baby bed

    // --- the character's operations, as a baby has them ---
    void InitCharacter() override;
    void ResetPosition() override {}
    void CalculateHeight() override {}
    /// The garment of `id`, drawn on the tops; a baby garment has no back.
    void InitTops(int id) override;
    /// The skin colour only: a baby's body drawing is its own.
    void InitBody(int id, Color32 color) override;
    void LateUpdateAction() override;
    void ResetBlinkTime() override;
    void PackDetialData(ArchiveObject&) override {}

    // --- base item operations ---
    void ResetComponentState() override {}
    void TouchDown(TouchEventData& touch) override;
    int CalculateAngle() override;
    void CheckColls() override;

    /// Dresses the baby in `garment`, a baby-garment item; the garment worn so far falls off as an item of its own.
    /// The garment itself is not kept: its kind removes it.
    bool ChangeTops(BaseItem* garment);

private:
    bool TrySeat();
    bool TryBabyBed();
    /// Lets the baby fall onto `carrier`'s first platform, lying at `angle`, or onto its model when none fits.
    void PlaceOn(BaseItem* carrier, float angle);
};
