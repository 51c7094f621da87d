/*
 * Switches between two child nodes of a model and copies the shown one's box to another collider.
 * `Find` must run first; until then the handles are empty and the other methods do nothing.
 */
#include "items/parts/open_closed_looks.h"

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "items/parts/box_shape.h"

void OpenClosedLooks::Find(engine::Node* model) {
    if (!model) return;
    openLook.Reset(FindShape(model, "Open"));
    closeLook.Reset(FindShape(model, "Close"));
}

void OpenClosedLooks::Show(bool open) {
    if (openLook) openLook->SetActive(open);
    if (closeLook) closeLook->SetActive(!open);
}

void OpenClosedLooks::ShapeCollider(bool open, engine::Collider* collider) const {
    engine::Node* look = open ? openLook.Get() : closeLook.Get();
    const engine::Collider* box = look ? look->GetComponent<engine::Collider>() : nullptr;
    if (!box || !collider) return;
    glm::vec3 local = look->LocalPosition();
    // The box's offset is relative to its look, so the look's position is added: offset (0, 0.5)
    // on a look at (0.2, 1) gives (0.2, 1.5).
    collider->offset = box->offset + glm::vec2(local.x, local.y);
    collider->size = box->size;
}
