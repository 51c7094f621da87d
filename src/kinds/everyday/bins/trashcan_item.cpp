/*
 * Accepts items that come from above its mouth and plays a short squash. `PlayDestroyShakeAnim`
 * starts the squash, `LateTick` advances it frame by frame, and the virtual `ShowSquash` decides
 * what is scaled, so a derived bin can redirect it.
 */
#include "kinds/everyday/bins/trashcan_item.h"

#include "engine/node.h"
#include "engine/time.h"

void TrashcanItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    destroyPoint.Find(model.Get());
}

// The bin never moves by itself: its own late step is only the squash.
void TrashcanItem::LateTick() {
    // The check spares resting bins a scale write each frame; the squash's last step still
    // delivers the rest scale.
    if (squash.IsRunning()) ShowSquash(squash.Step(engine::Time::Delta()));
}

void TrashcanItem::PlayDestroyShakeAnim() {
    BaseItem::PlayDestroyShakeAnim();
    squash.Start();
}

bool TrashcanItem::CanDestroyItem(BaseItem* item) {
    return destroyPoint.ComesFromAbove(item);
}

engine::Node* TrashcanItem::GetDestroyPoint() {
    engine::Node* mouth = destroyPoint.Point();
    return mouth ? mouth : BaseItem::GetDestroyPoint();
}

void TrashcanItem::ShowSquash(glm::vec2 scale) {
    SetLocalScale(scale);
}
