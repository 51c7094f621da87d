#pragma once
#include <optional>
#include <vector>

#include "items/base_item.h"

/// The ticket machine: one numbered ticket waits in its slot, and taking it prints the next free number from 1 to 10.
/// A number comes free again when its ticket leaves the game, wherever in the building that happens.
class QueuingMachineItem : public BaseItem {
public:
    static constexpr int FIRST_NUM = 1, LAST_NUM = 10;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    void ReleaseAttachItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

    /// Prints a ticket into the empty slot while numbers are free.
    void CreateNumberCard();
    /// The numbers out, in the order they were printed.
    const std::vector<int>& IssuedNumbers() const { return createNumList; }

private:
    /// Frees the numbers of tickets that were thrown away while the machine was not in the running place.
    void ForgetLostCards();
    /// The number on the ticket of that index, live or stored anywhere; nothing when it is gone.
    std::optional<int> CardNumber(uint32_t index) const;

    std::vector<int> createNumList;
    // A ticket that left the game from the slot; the next is printed a frame later, once it is clear whether the
    // machine itself is leaving with it.
    bool printPending = false;
};
