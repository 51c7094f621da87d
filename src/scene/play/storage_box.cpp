/*
 * Copies the drawer's template into the scene and keeps its characters stacked, its box scrolled
 * and its closed button wiggling. Init starts the load, and OnLoaded fills the node handles that
 * the other methods check before use, so a call made earlier leaves the nodes alone. Changes to
 * the character list lead to UpdateStorageBoxItemPosition, which turns heights into a layout; the
 * same layout limits how far the box scrolls. The list holds plain pointers and owns no character.
 */
#include "scene/play/storage_box.h"

#include <algorithm>
#include <cmath>

#include "characters/character_item.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/resources/model_resource.h"
#include "framework/animation/frame_animation.h"
#include "framework/events/event_names.h"
#include "framework/loading/resource_loader.h"
#include "framework/util/math_util.h"
#include "items/base_item.h"

namespace {

constexpr const char* TEMPLATE_PATH = "prefabs/map/storagebox";
constexpr const char* TEMPLATE_NAME = "storagebox.prefab";
constexpr float ROOT_Z = -1.0f;
constexpr float ITEM_ROOT_Z = -0.1f;
// The closed button rests 5 s, then swings twice by 5 degrees in the last 2 s of every 6 s.
constexpr float WIGGLE_REST_SECONDS = 5.0f;
constexpr float WIGGLE_RATE = 4.0f;  // wave units per second
// At 4 units per second the wave rests until 16 (4 s) and swings until 24 (6 s), which gives the 2
// s of movement.
constexpr float WIGGLE_START = 16.0f;
constexpr float WIGGLE_END = 24.0f;
constexpr float WIGGLE_DEGREES = 5.0f;

}  // namespace

StorageBox::~StorageBox() {
    // A load still running has handlers bound to this object, so it is ended here. The template's
    // copy is left to Clear.
    if (loader) loader->Destroy();
}

void StorageBox::Init() {
    auto pending = ResourceLoader::Create(TEMPLATE_PATH, TEMPLATE_NAME);
    loader = pending;  // the local keeps it whole while it reports from inside Load
    pending->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&StorageBox::OnLoaded>(this));
    pending->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&StorageBox::OnLoadError>(this));
    pending->Load();
}

void StorageBox::OnLoaded(const BaseEvent&) {
    // Taken before the loader is destroyed, since the loader is not there to ask afterwards.
    auto model = loader->ResourceAs<engine::ModelResource>();
    loader->Destroy();
    loader.reset();
    engine::Node* copy = model ? model->Instantiate(nullptr) : nullptr;
    engine::Node* floorNode = copy ? copy->Find(FLOOR) : nullptr;
    engine::Node* boxNode = copy ? copy->Find("Floor/Anchor/Box") : nullptr;
    engine::Node* itemNode = boxNode ? boxNode->Find("Item") : nullptr;
    engine::Node* button = copy ? copy->Find("Btn/Open") : nullptr;
    // Each lookup above passes a null on, so this one test covers a missing model and every
    // missing node. No handle has been set yet, so a failed copy leaves none behind.
    if (!floorNode || !itemNode || !button) {
        engine::Log::Error("the drawer's template lacks Floor, Floor/Anchor/Box/Item or Btn/Open");
        if (copy) copy->Destroy();
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    copy->SetName("StorageBox");
    copy->SetPosition(glm::vec3(0.0f, 0.0f, ROOT_Z));
    storageBox = copy;
    floor = floorNode;
    box = boxNode;
    itemTrans = itemNode;
    glm::vec3 itemPosition = itemNode->LocalPosition();
    itemNode->SetLocalPosition(glm::vec3(itemPosition.x, itemPosition.y, ITEM_ROOT_Z));
    floorColl = floorNode->GetComponent<engine::Collider>();
    SetFloorColliderEnabled(false);
    SetFloorVisible(false);
    btnTrans = copy->Find("Btn");
    btn = button;
    btnAnim = button->GetComponent<FrameAnimation>();
    // Fired last, so that a listener finds all the handles filled.
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void StorageBox::OnLoadError(const BaseEvent&) {
    engine::Log::Error("the drawer's template could not be loaded");
    loader->Destroy();
    loader.reset();
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

// With a half width of 8 and the camera at 3, the closed drawer's root stands at 11, the view's
// right edge; opened by 2 it stands at 9.
void StorageBox::SetPositionX(float cameraX) {
    engine::Node* root = storageBox.Get();
    if (!root) return;
    glm::vec3 position = root->Position();
    root->SetPosition(glm::vec3(screenHalfWidth + cameraX - difValX, position.y, position.z));
}

void StorageBox::IsOpen(bool val) {
    if (engine::Node* button = btn.Get()) {
        // Scene::TouchDown reads this name to decide whether a touch opens or closes, so it must
        // change together with the state.
        button->SetName(val ? CLOSE_BUTTON : OPEN_BUTTON);
        if (FrameAnimation* anim = btnAnim.Get()) val ? anim->Play() : anim->PlayReversed();
        button->SetLocalRotation(0.0f);
    }
    if (engine::Node* buttonRoot = btnTrans.Get()) buttonRoot->SetLocalRotation(0.0f);
    // Both timers restart, so a drawer that closes again waits the full rest before it wiggles.
    waitTimer = animTimer = 0.0f;
    isOpen = val;
}

void StorageBox::SetFloorVisible(bool val) {
    if (engine::Node* node = floor.Get()) node->SetActive(val);
}

void StorageBox::SetFloorColliderEnabled(bool val) {
    if (engine::Collider* coll = floorColl.Get()) coll->SetEnabled(val);
}

float StorageBox::CharacterHeight(const BaseItem* item) {
    // A character knows its height from its hair and what it wears on its head; other kinds stand as tall as their
    // touch collider.
    if (const auto* character = dynamic_cast<const CharacterItem*>(item)) return character->CharacterHeight();
    const engine::Collider* coll = item->Coll();
    if (!coll) return 0.0f;
    // The absolute value keeps the height positive when an object is flipped by a negative scale.
    return coll->size.y * std::fabs(coll->GetNode()->LossyScale().y);
}

// Rebuilds the list from the item root's direct children. Sorting comes before the layout because
// heights and places are matched by list index.
void StorageBox::InitStorageBoxItems() {
    items.clear();
    if (engine::Node* root = itemTrans.Get())
        for (engine::Node* child : root->Children())
            if (auto* item = child->GetComponent<BaseItem>(); item && item->IsCharacter()) items.push_back(item);
    SortItemsByY();
    UpdateStorageBoxItemPosition(true);
    SetFloorVisible(false);
}

// Adding a character already listed makes no duplicate but still lays the column out, so one that
// was moved goes back to its place.
void StorageBox::AddItem(BaseItem* item) {
    if (!item || !item->IsCharacter()) return;
    if (!Contains(item)) {
        items.push_back(item);
        SortItemsByY();
    }
    UpdateStorageBoxItemPosition(false);
}

// Without needUpdateBox the gap stays open until the next layout.
void StorageBox::RemoveItem(BaseItem* item, bool needUpdateBox) {
    if (!Contains(item)) return;
    std::erase(items, item);
    if (needUpdateBox) UpdateStorageBoxItemPosition(false);
}

bool StorageBox::Contains(const BaseItem* item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Each pass carries the highest remaining character to the end: 3, 1, 2 becomes 1, 2, 3. Writing
// pass + 1 rather than size - 1 keeps an empty list from wrapping around, and equal heights keep
// their order.
void StorageBox::SortItemsByY() {
    for (size_t pass = 0; pass + 1 < items.size(); ++pass)
        for (size_t i = 0; i + 1 < items.size() - pass; ++i)
            if (items[i]->GetNode()->Position().y > items[i + 1]->GetNode()->Position().y)
                std::swap(items[i], items[i + 1]);
}

// The heights go in bottom to top, and itemY comes back in the same order, one place per
// character.
void StorageBox::UpdateStorageBoxItemPosition(bool needUpdatePosition) {
    std::vector<float> heights;
    for (const BaseItem* item : items) heights.push_back(CharacterHeight(item));
    layout = DrawerLayout::Of(heights);
    for (size_t i = 0; i < items.size(); ++i) {
        if (needUpdatePosition)
            items[i]->SetLocalPosition(0.0f, layout.itemY[i]);
        else
            items[i]->MoveToLocalPosition(glm::vec2(0.0f, layout.itemY[i]));
    }
}

void StorageBox::SetBoxY(float y) {
    if (engine::Node* node = box.Get()) node->SetLocalPosition(glm::vec3(node->LocalPosition().x, y, 0.0f));
}

float StorageBox::GetBoxY() const {
    const engine::Node* node = box.Get();
    return node ? node->LocalPosition().y : 0.0f;
}

// The rest of 5 s is served once after closing; then the 6 s cycle repeats. The first swing
// therefore starts about 9 s after closing and later ones follow every 6 s.
void StorageBox::LatedUpdate() {
    engine::Node* button = btn.Get();
    if (isOpen || !button) return;
    float dt = engine::Engine::Get().DeltaTime();
    if (waitTimer < WIGGLE_REST_SECONDS) {
        waitTimer += dt;
        return;
    }
    animTimer += WIGGLE_RATE * dt;
    if (animTimer > WIGGLE_END) animTimer = 0.0f;
    float wave = animTimer > WIGGLE_START ? MathUtil::GetCurveValue(animTimer) : 0.0f;
    button->SetLocalRotation(WIGGLE_DEGREES * wave);
}

void StorageBox::Clear() {
    if (engine::Node* root = storageBox.Get()) root->Destroy();
    storageBox = nullptr;
    // The pointers do not notice that their nodes are gone, so the list is emptied with the
    // drawer.
    items.clear();
}
