/*
 * Starts a terminal's count-down when the card's trigger meets it; contact with other items adds
 * nothing.
 */
#include "kinds/everyday/shop/credit_card_item.h"

#include "kinds/everyday/shop/pos_item.h"

void CreditCardItem::OnItemTriggerEnter(const ColliderData& contact) {
    BaseItem::OnItemTriggerEnter(contact);
    if (auto* terminal = dynamic_cast<POSItem*>(contact.item.Get())) terminal->SwipingCard();
}
