/*
 * Opens a chest once and turns it into a container. SetState swaps the chest's own collider for
 * the platform's; OpenStatue adds the door animation, while Init brings a saved open chest back by
 * jumping to the last frame. After Init no path here leads from Open back to Close.
 */
#include "kinds/everyday/treasure/treasure_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/animation/frame_animation.h"
#include "framework/consts/attribute_name.h"

namespace {

constexpr float DOOR_Z = -0.00002f;  // the door lies just in front of the chest's front

}  // namespace

void TreasureItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* doorNode = frontMask ? frontMask->Find("Door") : nullptr) {
        glm::vec3 local = doorNode->LocalPosition();
        doorNode->SetLocalPosition(glm::vec3(local.x, local.y, DOOR_Z));
        door.Reset(doorNode->GetComponent<FrameAnimation>());
    }
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
    if (state == State::Open && door) door->GotoLastFrame();
    // A shut chest is no box yet: nothing can be put in until it opens.
    if (state == State::Close) SetPlatformColliderEnable(false);
}

void TreasureItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (state != State::Open) return;
    SetColliderEnabled(false);
    SetPlatformColliderEnable(true);
}

void TreasureItem::OpenStatue() {
    if (state == State::Open) return;
    // Set before the door plays, so a save made while it moves already records Open.
    SetState(State::Open);
    if (door) door->Play();
}

void TreasureItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
