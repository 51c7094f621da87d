/*
 * Shows one child of the Displayer node and hides the others, with the nodes' active flags as the
 * only state: Shown reads back what ShowDisplayer set.
 */
#include "kinds/hospital/tools/b_machine_displayer_item.h"

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/random.h"

void BMachineDisplayerItem::ShowDisplayer(CharacterItem* item) {
    engine::Node* screen = model ? model->Find("Displayer") : nullptr;
    if (!screen) return;
    screen->SetActive(item != nullptr);
    if (!item) return;
    int tops = item->GetTopsId();
    // Tops 5 to 11 give picture 0 or 1 at random; tops 4 or 12 give picture 2.
    int index = tops >= FIRST_SHIRT && tops <= LAST_SHIRT ? engine::Random::Int(0, 1) : TUMMY;
    for (size_t i = 0; i < screen->ChildCount(); ++i) screen->Child(i)->SetActive(static_cast<int>(i) == index);
}

int BMachineDisplayerItem::Shown() const {
    engine::Node* screen = model ? model->Find("Displayer") : nullptr;
    if (!screen || !screen->ActiveSelf()) return -1;
    for (size_t i = 0; i < screen->ChildCount(); ++i)
        if (screen->Child(i)->ActiveSelf()) return static_cast<int>(i);
    return -1;
}
