/*
 * Keeps the touched parts in order of arrival, with the newest as target.
 */
#include "items/parts/latest_contact.h"

#include "items/item_component_trigger.h"

bool LatestContact::Enter(ItemComponentTrigger* trigger) {
    if (!trigger || triggers.Contains(trigger)) return false;
    triggers.Prune();
    triggers.Add(trigger);
    target.Reset(trigger);
    return true;
}

bool LatestContact::Exit(const ItemComponentTrigger* trigger) {
    triggers.Remove(trigger);
    triggers.Prune();
    if (trigger != target.Get()) return false;
    // With A, B and C met in turn, C leaving makes B the target; had B left first, C would have
    // stayed.
    target.Reset(triggers.Last());
    return true;
}

void LatestContact::Clear() {
    triggers.clear();
    target.Reset();
}
