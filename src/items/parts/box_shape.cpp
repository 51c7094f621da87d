/*
 * Lets an item's collider take on another box that the model keeps on a child node, either by
 * copying it or by trading with it.
 */
#include "items/parts/box_shape.h"

#include <utility>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/layer_const.h"

engine::Node* FindShape(engine::Node* model, const std::string& path) {
    engine::Node* shape = model ? model->Find(path) : nullptr;
    if (shape) shape->SetLayer(LayerConst::SHAPE);
    return shape;
}

void CopyBoxShape(const engine::Node* shape, engine::Collider* target) {
    const engine::Collider* box = shape ? shape->GetComponent<engine::Collider>() : nullptr;
    if (!box || !target) return;
    target->offset = box->offset;
    target->size = box->size;
}

// A second call undoes the first: widths 2 on the target and 3 on the shape become 3 and 2, then 2
// and 3 again.
void SwapBoxShape(engine::Node* shape, engine::Collider* target) {
    engine::Collider* box = shape ? shape->GetComponent<engine::Collider>() : nullptr;
    if (!box || !target) return;
    std::swap(box->offset, target->offset);
    std::swap(box->size, target->size);
}
