/*
 * Carries what the items have in common: tying a saved record to a node, answering from the item's
 * configuration, walking the tree of held items and writing the state back. Init comes first,
 * because it takes and repairs the record, finds the model and its parts, and makes the depth
 * system that packing relies on. LateTick then advances drag, movement, zoom and the rest in a
 * fixed order. PackBasicData saves the place where running animations will end, not the place of
 * the moment. DestroySelf cuts the links to the parent before the node goes.
 */
#include "items/base_item.h"

#include <cmath>
#include <numbers>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "framework/consts/z_axis_const.h"
#include "framework/util/trace.h"
#include "items/depth_system.h"
#include "items/item_registry.h"

namespace {

namespace Key = AttributeName;
namespace Script = ItemScriptTypeConst;

constexpr float MASK_GAP = ZAxisConst::ITEM_INSIDE_GAP;
// A stored position that is not a number is brought back to the floor band, and from there onto the ground.
constexpr float FLOOR_X = 0.0f;
constexpr float FLOOR_Y = 1.0f;

// Id() returns a reference, so an item without configuration needs a text that outlives the call.
const std::string NO_ID;

// Gives an empty text for a missing or empty list, which the callers take as "play nothing". With
// three names the index is drawn between 0 and 2.
std::string RandomName(const std::optional<std::vector<std::string>>& names) {
    if (!names || names->empty()) return {};
    return (*names)[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(names->size()) - 1))];
}

bool IsFinite(float v) {
    return std::isfinite(v);
}

}  // namespace

// The sixteen cells on the rim of a 5 by 5 grid around the item, so one coordinate at least is 2
// or -2. Straight down and up come first, straight sideways last.
const glm::vec2 BaseItem::checkDirs[16] = {{0, -2}, {0, 2}, {-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -2}, {2, -2},
                                           {-2, 2}, {2, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}, {-2, 0},  {2, 0}};
int BaseItem::globalDragIndex = 0;

BaseItem::BaseItem() = default;

BaseItem::~BaseItem() = default;

// --- initialisation ---

void BaseItem::Init(std::shared_ptr<ItemArchiveData> data) {
    // Comes first, because it may repair the record and set `needsGround`, and InitPlatform()
    // reaches the configuration through the record.
    InitData(std::move(data));
    engine::Node* own = GetNode();
    if (engine::Node* found = own->Find("Model")) {
        model.Reset(found);
        coll.Reset(found->GetComponent<engine::Collider>());
        glm::vec3 local = found->LocalPosition();
        // Current, target and original offset start out equal, so the model rests where its
        // drawing puts it, with no distance to make up.
        curModelOffsetX = targetModelOffsetX = originalModelOffsetX = local.x;
        curModelOffsetY = targetModelOffsetY = originalModelOffsetY = local.y;
        found->SetLayer(LayerConst::ITEM);
        if (engine::Node* front = found->Find("Front")) {
            frontMask.Reset(front);
            // Front and Back get opposite depths, so the model's own picture lies between its two
            // masks.
            front->SetLocalZ(-MASK_GAP);
        }
        if (engine::Node* back = found->Find("Back")) {
            backMask.Reset(back);
            back->SetLocalZ(MASK_GAP);
        }
        InitPlatform();
    }
    // InitData() replaced a broken position, so the node is moved to the repaired one; a sound
    // position leaves the node where it is.
    if (needsGround) own->SetPosition(glm::vec2(archiveData->x, archiveData->y));
    depthSystem = std::make_unique<DepthSystem>(this, own);
    // Contacts of the model and of the platform areas are heard here, on the item's own node.
    if (!own->GetComponent<engine::Body>()) own->AddComponent<engine::Body>();
    if (coll) coll->isTrigger = false;
    // Emptied first, so that a second Init() does not list the sprites twice.
    sprites.clear();
    if (model) {
        std::vector<engine::SpriteRenderer*> found;
        model->GetComponentsInChildren(found, true);
        for (auto* sprite : found) sprites.emplace_back(sprite);
    }
}

void BaseItem::InitData(std::shared_ptr<ItemArchiveData> data) {
    archiveData = std::move(data);
    // An item without a record is allowed: Index() then gives 0, Id() an empty text, and
    // LateTick() does nothing.
    if (!archiveData) return;
    SanitizeRecord();
    forceStand = archiveData->forceStand;
    // Either value being set marks a saved float state, and its five numbers are taken over
    // together; otherwise the members keep what they had.
    if (archiveData->waterHeight != 0 || archiveData->floatY != 0) {
        waterHeight = archiveData->waterHeight;
        floatY = archiveData->floatY;
        floatValue = archiveData->floatValue;
        floatRange = archiveData->floatRange;
        waterY = archiveData->waterY;
    }
}

// Repairs the record in place, so everyone who shares it sees the mended values. It must run
// before InitData() copies the float state out of it.
void BaseItem::SanitizeRecord() {
    ItemArchiveData& r = *archiveData;
    if (!IsFinite(r.x) || !IsFinite(r.y)) {
        engine::Log::Warning("item {}: stored position is not a number, put back on the floor", r.index);
        // A usable x is kept, but y is replaced in either case: (3.5, NaN) becomes (3.5, 1) and
        // (NaN, 2) becomes (0, 1).
        r.x = IsFinite(r.x) ? r.x : FLOOR_X;
        r.y = FLOOR_Y;
        needsGround = true;
    }
    for (float* v : {&r.localX, &r.localY, &r.mapX, &r.mapY})
        if (!IsFinite(*v)) *v = 0;
    // Half a place is no place: one bad coordinate drops both, together with the flag that asks
    // for them.
    if (!IsFinite(r.placeX) || !IsFinite(r.placeY)) {
        r.resetPlace = false;
        r.placeX = r.placeY = 0;
    }
    // A float state that is not a number cannot be bobbed: the item leaves the water.
    for (float v : {r.floatValue, r.floatY, r.floatRange, r.waterY, r.waterHeight}) {
        if (!IsFinite(v)) {
            // All five go to zero together; with `waterHeight` and `floatY` at 0, InitData() then
            // skips the float state altogether.
            r.floatValue = r.floatY = r.floatRange = r.waterY = r.waterHeight = 0;
            break;
        }
    }
}

void BaseItem::InitPlatform() {
    const ItemData* config = itemData();
    if (!config || !model) return;
    // An item that can hold others may have several platform areas, which are collected; one that
    // can merely be lain on has a single area, which needs just its layer.
    if (config->canPlaceTypes) {
        for (engine::Node* child : model->Children()) {
            // A test for the start of the name: "Platform2" passes, "MyPlatform" does not.
            if (child->Name().rfind("Platform", 0) != 0) continue;
            child->SetLayer(LayerConst::PLATFORM_CHECK_AREA);
            platforms.emplace_back(child);
            // The area itself is for checking; with the normal attach type its child nodes are the
            // surfaces and get a layer of their own.
            if (config->placeAttachType == GameConst::ATTACH_TYPE_NORMAL)
                for (engine::Node* surface : child->Children()) surface->SetLayer(LayerConst::PLATFORM);
        }
        if (platforms.empty()) Trace::LogError("物件" + config->id + "未配置平台检测区域", GetNode());
    } else if (config->lieType != 0) {
        // Not added to `platforms`, the list that SetPlatformColliderEnable() switches.
        if (engine::Node* area = model->Find("Platform")) area->SetLayer(LayerConst::PLATFORM_CHECK_AREA);
    }
}

void BaseItem::LateTick() {
    if (!archiveData) return;
    // Read once, so that the five timed steps below advance by the same amount; the drag and the
    // water line take no time step.
    float dt = engine::Time::Delta();
    LatedUpdateDrag();
    UpdateModelOffset(dt);
    UpdateMove(dt);
    UpdateZoom(dt);
    UpdateLift(dt);
    UpdateRotation(dt);
    UpdateWaterLine();
}

// --- plain answers ---

void BaseItem::SetVisible(bool val) {
    GetNode()->SetActive(val);
}

bool BaseItem::CanSit() {
    const ItemData* config = itemData();
    if (!config || !config->canSit) return false;
    // A platform seat has no limit here; any other seat is taken as soon as one child is attached
    // as sitting.
    if (config->sitType == ItemData::SIT_TYPE::Platform) return true;
    for (BaseItem* child : ChildItems())
        if (child->attachType == AttachType::Sit) return false;
    return true;
}

bool BaseItem::CanTouch() {
    const ItemData* config = itemData();
    return config && (config->canDrag || config->canTouch);
}

bool BaseItem::CanLie() {
    const ItemData* config = itemData();
    if (!config || config->lieType == 0) return false;
    for (BaseItem* child : ChildItems()) {
        AttachType t = child->attachType;
        // One lying child takes the whole bed, whichever of the three places it uses.
        if (t == AttachType::LieLeft || t == AttachType::LieRight || t == AttachType::LieCenter) return false;
    }
    return true;
}

bool BaseItem::CanPlaceInHead() {
    return itemData() && itemData()->canPutHead;
}

bool BaseItem::CanPlaceInFace() {
    return itemData() && itemData()->canPutFace;
}

bool BaseItem::CanPlaceInBody() {
    return itemData() && itemData()->canPutBody;
}

bool BaseItem::CanPlaceInHand() {
    return itemData() && itemData()->canPutHand;
}

bool BaseItem::CanPlacePlatform() {
    return itemData() && itemData()->placeType != 0;
}

bool BaseItem::CanEat() {
    return itemData() && itemData()->canEat;
}

Color32 BaseItem::GetBodyColor() {
    return itemData() ? itemData()->bodyColor : ItemData::WHITE;
}

void BaseItem::SetColliderEnabled(bool val) {
    if (coll) coll->SetEnabled(val);
}

// Reaches everything held, at any depth, but leaves the item's own colliders alone;
// SetAllCollidersEnabled() adds those.
void BaseItem::SetChildsColliderEnabled(bool val) {
    for (BaseItem* child : ChildItems()) {
        child->SetColliderEnabled(val);
        child->SetPlatformColliderEnable(val);
        child->SetChildsColliderEnabled(val);
    }
}

void BaseItem::SetAllCollidersEnabled(bool val) {
    SetColliderEnabled(val);
    SetPlatformColliderEnable(val);
    SetChildsColliderEnabled(val);
}

void BaseItem::SetPlatformColliderEnable(bool val) {
    for (const auto& platform : platforms) {
        // The list holds handles, and a platform node may be gone by now.
        if (!platform) continue;
        std::vector<engine::Collider*> found;
        platform->GetComponentsInChildren(found, true);
        for (engine::Collider* c : found) c->SetEnabled(val);
    }
}

void BaseItem::SetChildsVisible(bool val) {
    for (BaseItem* child : ChildItems()) child->SetVisible(val);
}

void BaseItem::SetAlpha(float alpha) {
    if (!model) return;
    // Fades the sprite on the model node itself; sprites on its children, such as the masks, keep
    // their alpha.
    if (auto* sprite = model->GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
}

// --- records and links ---

bool BaseItem::IsAlive() const {
    const engine::Node* own = GetNode();
    // A node queued for destruction still exists for a while, but the item already counts as dead.
    return own && !own->IsDestroyQueued();
}

// The counterpart of itemData() for callers that do not want to test for null: without a
// configuration they read the defaults of one shared, empty ItemData.
const ItemData& BaseItem::Config() const {
    static const ItemData NO_CONFIG;
    return itemData() ? *itemData() : NO_CONFIG;
}

const ItemData* BaseItem::itemData() const {
    return archiveData ? archiveData->itemData.get() : nullptr;
}

uint32_t BaseItem::Index() const {
    return archiveData ? archiveData->index : 0;
}

const std::string& BaseItem::Id() const {
    return itemData() ? itemData()->id : NO_ID;
}

int BaseItem::ScriptType() const {
    return itemData() ? itemData()->scriptType : 0;
}

bool BaseItem::IsCharacter() const {
    return ScriptType() == Script::CHARACTER;
}

// Changes the record alone; the node stays where it is.
void BaseItem::SetArchiveDataPosition(glm::vec2 point) {
    if (!archiveData) return;
    archiveData->x = point.x;
    archiveData->y = point.y;
}

// Depth first, each child ahead of what it holds: an item with B (holding C) and D gives B, C, D.
std::vector<BaseItem*> BaseItem::GetAllChilds() const {
    std::vector<BaseItem*> all;
    for (BaseItem* child : ChildItems()) {
        all.push_back(child);
        std::vector<BaseItem*> below = child->GetAllChilds();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

bool BaseItem::ContainsChild(const BaseItem* item) const {
    for (BaseItem* child : ChildItems())
        if (child == item || child->ContainsChild(item)) return true;
    return false;
}

// Refuses null, the item itself and anything that already holds this item. Such a link would close
// a loop, and recursive walks like GetAllChilds() would not end.
bool BaseItem::CanHangItem(const BaseItem* item) const {
    if (!item || item == this || item->ContainsChild(this)) return false;
    // The nodes may say so even where the links do not, as after a damaged save.
    const engine::Node* own = GetNode();
    const engine::Node* other = item->GetNode();
    return !(own && other && (own == other || own->IsDescendantOf(other)));
}

bool BaseItem::CarriesKeptItem() const {
    for (BaseItem* child : GetAllChilds()) {
        const ItemData* config = child->itemData();
        if (child->IsCharacter() || child->ScriptType() == Script::BABY) return true;
        // What can be neither destroyed nor eaten is kept, and so is an item without
        // configuration, since nothing says that it may go.
        if (!config || (!config->canDestroy && !config->canEat)) return true;
    }
    return false;
}

bool BaseItem::ParentIsCharacter() const {
    for (BaseItem* up = ParentItem(); up; up = up->ParentItem())
        if (up->ScriptType() == Script::CHARACTER) return true;
    return false;
}

// Looks at the direct parent alone, whereas ParentIsCharacter() climbs the whole chain.
bool BaseItem::ParentIsWater() const {
    BaseItem* parent = ParentItem();
    return parent && parent->ScriptType() == Script::WATER;
}

// Links both ways: the creator lists the item's index once, however often it is added, and the
// item's record names its creator. RemoveCreateItem() undoes both, with 0 meaning no creator.
void BaseItem::AddCreateItem(BaseItem* item) {
    if (!archiveData || !item || !item->archiveData) return;
    auto& list = archiveData->createIndexs;
    if (std::find(list.begin(), list.end(), item->Index()) == list.end()) list.push_back(item->Index());
    item->archiveData->createParentIndex = Index();
}

void BaseItem::RemoveCreateItem(BaseItem* item) {
    if (!archiveData || !item || !item->archiveData) return;
    std::erase(archiveData->createIndexs, item->Index());
    item->archiveData->createParentIndex = 0;
}

void BaseItem::SetChildItemLayer(BaseItem* item, int layer, int mapId) {
    if (item) item->SetLayer(layer, mapId);
}

// Writes the layer and map into the records of the item and of everything below it, so a held item
// is saved on the same layer and map as its holder.
void BaseItem::SetLayer(int layer, int mapId) {
    if (archiveData) {
        archiveData->layer = layer;
        archiveData->mapId = mapId;
    }
    for (BaseItem* child : ChildItems()) child->SetLayer(layer, mapId);
}

// --- archive packing ---

std::string BaseItem::PackUIntList(const std::vector<uint32_t>& list) {
    // The leading `::` picks the free function; without it the method would call itself without
    // end.
    return ::PackUIntList(list);
}

std::string BaseItem::PackIntList(const std::vector<int>& list) {
    return ::PackIntList(list);
}

void BaseItem::PackData(ArchiveObject& obj) {
    PackBasicData(obj);
}

// The world-space way still to go in the item's own move. A free fall ends at a world point: from
// (2, 5) to (2, 1) leaves (0, -4). A move to a local point ends in the parent's space and is
// converted first. Any other state counts as no move.
glm::vec2 BaseItem::OwnPendingMove() const {
    const engine::Node* own = GetNode();
    glm::vec2 now = glm::vec2(own->Position());
    if (moveAnimType == MoveAnimType::FreeFall) return moveEndPoint - now;
    if (moveAnimType == MoveAnimType::MoveToLocalPoint && own->Parent())
        return own->Parent()->TransformPoint(moveEndPoint) - now;
    return glm::vec2(0.0f);
}

float BaseItem::RestScaleRatio() const {
    // An item shrinking back from a zoom reports how much smaller it will be at rest: a scale of 1
    // and a `zoomSize` of 1.25 give 0.8. The test for 0 guards the division.
    if (zoomAnimType != ZoomAnimType::ZoomOut || zoomSize == 0 || !itemData()) return 1.0f;
    return itemData()->scale / zoomSize;
}

glm::vec2 BaseItem::LandingPosition() const {
    glm::vec2 own = glm::vec2(GetNode()->Position()) + OwnPendingMove();
    BaseItem* parent = ParentItem();
    if (!parent) return own;
    // What a carrier holds lands with it, and as near to it as the carrier's shrinking back brings it.
    float ratio = 1.0f;
    // The ratios of all carriers multiply, because each one's shrinking draws in everything it
    // holds. The item's own ratio is left out, as it does not shift its own origin.
    for (const BaseItem* up = parent; up; up = up->ParentItem()) ratio *= up->RestScaleRatio();
    // Example: a carrier at (0, 0) will land at (0, -3) with ratio 0.8. An item ending at (1, 2.5)
    // then lands at (0, -3) + (0.8, 2) = (0.8, -1).
    return parent->LandingPosition() + (own - glm::vec2(parent->GetNode()->Position())) * ratio;
}

void BaseItem::PackBasicData(ArchiveObject& obj) {
    if (!archiveData) return;
    const ItemArchiveData& r = *archiveData;
    engine::Node* own = GetNode();
    glm::vec2 landing = LandingPosition();
    // Inside its parent only its own move is still to come: the parent's moves and zoom carry it unchanged.
    BaseItem* parent = ParentItem();
    glm::vec2 ownLanding = glm::vec2(own->Position()) + OwnPendingMove();
    glm::vec2 localLanding = own->Parent() ? own->Parent()->InverseTransformPoint(ownLanding) : ownLanding;

    obj.SetInt(Key::INDEX, r.index);
    obj.SetText(Key::ID, Id());
    obj.SetFixed(Key::X, landing.x, StoredDecimals::POSITION);
    obj.SetFixed(Key::Y, landing.y, StoredDecimals::POSITION);
    obj.SetInt(Key::LAYER, r.layer);
    obj.SetInt(Key::DIR_X, r.dirX);
    // From here on many fields are written just when they differ from zero, empty or false, so a
    // reader must take a missing key as that default.
    if (r.createParentIndex != 0) obj.SetInt(Key::CREATE_PARENT_INDEX, r.createParentIndex);
    if (!r.createIndexs.empty()) obj.SetText(Key::CREATE_INDEXS, PackUIntList(r.createIndexs));
    if (forceStand) obj.SetTrue(Key::FORCE_STAND);
    const std::pair<const char*, DepthType> lists[] = {{Key::FRONT_NODES, DepthType::Front},
                                                       {Key::AHEAD_NODES, DepthType::Ahead},
                                                       {Key::BEHIND_NODES, DepthType::Behind},
                                                       {Key::BACK_NODES, DepthType::Back}};
    // One text for each depth group, in the group's order, pairing a child's index with the way it
    // is attached. A group without items writes no key.
    for (const auto& [key, type] : lists) {
        std::vector<ChildNodeData> nodes;
        for (const DepthSystem* child : depthSystem->Nodes(type))
            if (BaseItem* item = child->Item()) nodes.push_back({item->Index(), static_cast<int>(item->attachType)});
        if (!nodes.empty()) obj.SetText(key, PackNodeData(nodes));
    }
    // Stores the remainder by pi, which keeps the number small however long the item has floated:
    // 7.0 is saved as about 0.717.
    if (floatValue != 0)
        obj.SetFixed(Key::FLOAT_VALUE, std::fmod(floatValue, std::numbers::pi_v<float>), StoredDecimals::BOBBING);
    if (floatY != 0) obj.SetFixed(Key::FLOAT_Y, floatY, StoredDecimals::BOBBING);
    if (floatRange != 0) obj.SetFixed(Key::FLOAT_RANGE, floatRange, StoredDecimals::BOBBING);
    if (waterHeight != 0) obj.SetFixed(Key::WATER_HEIGHT, waterHeight, StoredDecimals::WATER_LINE);
    if (waterY != 0) obj.SetFixed(Key::WATER_Y, waterY, StoredDecimals::POSITION);
    obj.SetInt(Key::MAP_ID, r.mapId);
    if (r.mapId == GameConst::MAP_ELEVATOR || r.mapId == GameConst::MAP_AMBULANCE) {
        int parentType = parent ? parent->ScriptType() : 0;
        // Directly inside the elevator or ambulance, the local place is worked out afresh;
        // anywhere else on those maps the record's own values are written back unchanged.
        if (parentType == Script::ELEVATOR || parentType == Script::AMBULANCE) {
            obj.SetFixed(Key::LOCAL_X, localLanding.x, StoredDecimals::POSITION);
            obj.SetFixed(Key::LOCAL_Y, localLanding.y, StoredDecimals::POSITION);
        } else {
            obj.SetFloat(Key::LOCAL_X, r.localX);
            obj.SetFloat(Key::LOCAL_Y, r.localY);
        }
    }
    // A placed item is also saved in its parent node's space, and at the end of its own move, so
    // it keeps its spot wherever the parent stands.
    if (parent && attachType == AttachType::Place) {
        obj.SetInt(Key::RESET_PLACE, 1);
        obj.SetFixed(Key::PLACE_X, localLanding.x, StoredDecimals::POSITION);
        obj.SetFixed(Key::PLACE_Y, localLanding.y, StoredDecimals::POSITION);
    }
    // Index 0 means that there is no such parent; the two types have a meaning just beside an
    // index, so the three go together.
    if (putParentItemIndex != 0) {
        obj.SetInt(Key::PUT_PARENT_ITEM_INDEX, putParentItemIndex);
        obj.SetInt(Key::PUT_PARENT_ITEM_ATTACH_TYPE, putParentItemAttachType);
        obj.SetInt(Key::PUT_PARENT_ITEM_DEPTH_TYPE, putParentItemDepthType);
    }
}

// --- transform helpers ---

void BaseItem::SetPosition(float x, float y) {
    GetNode()->SetPosition(glm::vec2(x, y));
}

void BaseItem::SetPosition(float x, float y, float z) {
    GetNode()->SetPosition(glm::vec3(x, y, z));
}

void BaseItem::SetLocalPosition(float x, float y) {
    GetNode()->SetLocalPosition(glm::vec2(x, y));
}

void BaseItem::SetParent(engine::Node* parent) {
    GetNode()->SetParent(parent);
}

void BaseItem::SetRotation(float degrees) {
    GetNode()->SetRotation(degrees);
}

void BaseItem::SetLocalRotation(float degrees) {
    GetNode()->SetLocalRotation(degrees);
}

float BaseItem::GetRotation() const {
    return GetNode()->Rotation();
}

float BaseItem::GetLocalRotation() const {
    return GetNode()->LocalRotation();
}

glm::vec2 BaseItem::GetLocalScale() const {
    return GetNode()->LocalScale();
}

// The world width the item has at its configured scale, whatever its zoom at the moment. The
// node's own scale is divided out of the world scale and the configured one put in: world 2.4, own
// 1.2, configured 1 and size 3 give 2.4 * 1 / 1.2 * 3 = 6. The absolute value covers mirrored
// items.
float BaseItem::UnzoomedWidth() const {
    engine::Collider* c = coll.Get();
    const ItemData* config = itemData();
    if (!c || !config) return 0.0f;
    float local = GetNode()->LocalScale().x;
    // A node scaled to nothing would divide by zero, so its width is given as 0.
    if (local == 0) return 0.0f;
    return std::abs(c->GetNode()->LossyScale().x * config->scale / local) * c->size.x;
}

float BaseItem::UnzoomedHeight() const {
    engine::Collider* c = coll.Get();
    const ItemData* config = itemData();
    if (!c || !config) return 0.0f;
    float local = GetNode()->LocalScale().y;
    if (local == 0) return 0.0f;
    return std::abs(c->GetNode()->LossyScale().y * config->scale / local) * c->size.y;
}

// --- sound ---

void BaseItem::PlayClickSound() {
    if (!itemData()) return;
    std::string name = RandomName(itemData()->clickSound);
    if (!name.empty()) AudioManager::Instance().PlaySound(name);
}

void BaseItem::PlayQuicklyClickSound() {
    if (!itemData()) return;
    std::string name = RandomName(itemData()->quicklyClickSound);
    if (!name.empty()) AudioManager::Instance().PlaySound(name);
}

void BaseItem::PlayDragSound() {
    if (!itemData() || !itemData()->dragSound) return;
    std::string name = RandomName(itemData()->dragSound);
    // Played in a loop, so it goes on until StopDragSound() takes the player away.
    if (!name.empty()) AudioManager::Instance().PlayAudio(name, true, GetAudioPlayer(true));
}

void BaseItem::StopDragSound() {
    if (itemData() && itemData()->dragSound) RemoveAudioPlayer();
}

AudioPlayer* BaseItem::GetAudioPlayer(bool is3DAudio) {
    // One player is made on first use and shared by the drag sound and PlayAudio(), so `is3DAudio`
    // counts just for the call that makes it.
    if (!audioPlayer) audioPlayer.Reset(AudioManager::Instance().CreateAudioPlayer(GetNode(), is3DAudio));
    return audioPlayer.Get();
}

void BaseItem::PlayAudio(const std::string& name, bool isLoop) {
    if (!name.empty()) AudioManager::Instance().PlayAudio(name, isLoop, GetAudioPlayer(true));
}

void BaseItem::RemoveAudioPlayer() {
    if (AudioPlayer* player = audioPlayer.Get()) AudioManager::Instance().RemoveAudio(player);
    // The handle is cleared too, so that the next sound gets a new player.
    audioPlayer.Reset();
}

// --- life ---

void BaseItem::DestroySelf() {
    // The parent lets go first, while the links still stand, and then the depth link is cut; the
    // parent is not left pointing at an item whose node is about to be destroyed.
    if (BaseItem* parent = ParentItem()) parent->ReleaseAttachItem(this);
    if (depthSystem) depthSystem->RemoveFromParent();
    isDrag = false;
    GetNode()->Destroy();
}

void BaseItem::OnRemove() {
    // DestroySelf() does not touch the audio player or the water line itself; they are given back
    // here.
    RemoveAudioPlayer();
    RemoveWaterLine();
}
