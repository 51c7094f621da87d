/*
 * Makes an item on a tap while the allowance lasts, drops it, and shows an "Empty" sign once the
 * allowance is used up. CheckState recounts after Init, after a making and after a removal, so the
 * sign follows the count.
 */
#include "kinds/everyday/shop/atm_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"

void ATMItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    CheckState();
}

void ATMItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A refusal ends the tap here, before the machine's own sound.
    if (!ItemMaking::CanMakeOrBuzz(*this)) return;
    if (BaseItem* made = ItemMaking::Make(*this, MakerRule::PickId(*this, true), ItemMaking::CreatePoint(*this))) {
        made->DropDown(glm::vec2(GetNode()->Position()), false);
        CheckState();
        ItemMaking::Puff(made->GetNode()->Position() + ItemMaking::GREETING_OFFSET, ItemMaking::LONG_PUFF_SECONDS);
    }
    AudioManager::Instance().PlaySound(AudioConst::ATM);
}

void ATMItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    CheckState();
}

void ATMItem::CheckState() {
    const ItemData* config = itemData();
    // With an amount of 5, the fifth item gives 5 < 5 and brings up the sign; removing one clears
    // it. No configuration counts as no stock.
    bool stockLeft = config && MakerRule::MadeCount(*this) < config->createAmount;
    engine::Node* sign = model ? model->Find("Empty") : nullptr;
    if (stockLeft && state == State::Empty) {
        if (sign) sign->SetActive(false);
        state = State::Full;
    } else if (!stockLeft && state == State::Full) {
        if (sign) sign->SetActive(true);
        state = State::Empty;
    }
}
