// The character's build from its record, its looks and colours, its height and its per-frame order of work.
#include "characters/character_item.h"

#include <algorithm>

#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/consts/item_script_type_const.h"

namespace {

using TriggerType = ItemComponentTrigger::Type;
constexpr double HALF_SIDE_BACK_Z = 0.0001;  // a rider's far hand and leg behind the body

}  // namespace

CharacterItem::CharacterItem() = default;
CharacterItem::~CharacterItem() = default;

// Nothing is built without a record and a model, and LateTick tests the same two before it runs
// the per-frame work.
void CharacterItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!archiveData || !model) return;
    // The tint must be in place before InitCharacter, because InitHead picks the head's colour
    // from it.
    headColor = archiveData->color;
    InitCharacter();
    // Runs after the build since IsIll passes the state to the face, which must exist by then.
    // isIll starts false, so a healthy record changes nothing.
    IsIll(archiveData->intParam1 == 1);
}

// A path the model lacks leaves its pointer null, which is why the rest of the class tests a part
// before using it. The type of each pointer tells `wrap` which part to construct.
void CharacterItem::BuildParts() {
    engine::Node* m = model.Get();
    auto wrap = [m]<typename Part, typename... A>(std::unique_ptr<Part>& part, const char* path, A... args) {
        if (engine::Node* found = m->Find(path)) part = std::make_unique<Part>(found, args...);
    };
    wrap(body, "Body");
    wrap(head, "Body/Head");
    wrap(face, "Body/Head/Face");
    wrap(frontHair, "Body/Head/FrontHair", CharacterParts::Hair::Dir::Front);
    wrap(backHair, "Body/Head/BackHair", CharacterParts::Hair::Dir::Back);
    wrap(leftHand, "Body/LeftHand", CharacterParts::Hand::Dir::Left);
    wrap(rightHand, "Body/RightHand", CharacterParts::Hand::Dir::Right);
    wrap(leftLeg, "Body/LeftLeg", CharacterParts::Leg::Dir::Left);
    wrap(rightLeg, "Body/RightLeg", CharacterParts::Leg::Dir::Right);
}

// The list holds just the renderers present at the time, so a change of tops, pants or shoes has
// to be followed by another call.
void CharacterItem::CollectSprites() {
    // Looks add renderers to the empty "Sprite" nodes; the item's own list takes them, so that fading reaches them.
    sprites.clear();
    std::vector<engine::SpriteRenderer*> renderers;
    model->GetComponentsInChildren(renderers, true);
    for (auto* sprite : renderers) sprites.emplace_back(sprite);
}

void CharacterItem::AddComponentTriggers() {
    struct Row {
        const char* path;
        TriggerType type;
        // Tells whether the trigger reports items that enter and leave it; in the table the limbs
        // and the mouth do.
        bool enterExit;
        // Tells whether an item can be hung through it. The mouth is the one row without this: it
        // reports contacts but takes no item.
        bool attach;
    };
    static constexpr Row ROWS[] = {
        {"Body/LeftHand/UpperArm/LowerArm", TriggerType::LeftHand, true, true},
        {"Body/RightHand/UpperArm/LowerArm", TriggerType::RightHand, true, true},
        {"Body/LeftLeg", TriggerType::LeftLeg, true, true},
        {"Body/RightLeg", TriggerType::RightLeg, true, true},
        {"Body/Head", TriggerType::Head, false, true},
        {"Body/Head/Face", TriggerType::Face, false, true},
        {"Body/Head/Face/Mouth", TriggerType::Mouth, true, false},
        {"Body", TriggerType::Body, false, true},
    };
    for (const Row& row : ROWS) {
        engine::Node* found = model->Find(row.path);
        if (!found) continue;
        auto* trigger = found->GetComponent<ItemComponentTrigger>();
        if (!trigger) trigger = found->AddComponent<ItemComponentTrigger>();
        // Callbacks that a row switches off stay default-constructed when passed to Init. The Head
        // row, for example, passes an attach callback but neither enter nor exit.
        ItemComponentTrigger::EnterCollision enter, exit;
        ItemComponentTrigger::AttachItem attach;
        if (row.enterExit) {
            // Each callback captures a bare `this`, so the character must outlive the triggers on
            // its model.
            enter = [this](BaseItem* item, ItemComponentTrigger* t) { OnComponentEnterTrigger(item, t); };
            exit = [this](BaseItem* item, ItemComponentTrigger* t) { OnComponentExitTrigger(item, t); };
        }
        if (row.attach)
            attach = [this](BaseItem* item, ItemComponentTrigger* t) { return OnComponentAttachItemTrigger(item, t); };
        trigger->Init(this, row.type, enter, exit, attach);
    }
}

// The order matters: the parts come first, then the offsets and the animator, which are taken from
// them, then the looks, and at the end CollectSprites, once the looks have added their renderers.
void CharacterItem::InitCharacter() {
    BuildParts();
    if (head) headStartY = head->Transform()->LocalPosition().y;
    // Both offsets are in the body's frame. A head at 1.2 with front hair at 0.5 inside it gives a
    // hairStartY of 1.7.
    hairStartY = headStartY + (frontHair ? frontHair->Transform()->LocalPosition().y : 0.0f);
    AddComponentTriggers();
    animator = std::make_unique<CharacterParts::CharacterAnimator>(leftHand.get(), rightHand.get(), leftLeg.get(),
                                                                   rightLeg.get());
    const ItemArchiveData& r = *archiveData;
    InitTops(r.topsId);
    if (body) body->SetTopsIcon(r.topsIconId);
    InitPants(r.pantsId);
    InitShoes(r.shoesId);
    InitBody(r.bodyId, r.bodyColor);
    // Has to follow InitBody: an untinted head takes its colour from the body.
    InitHead(r.headId);
    SetHair(r.hairId);
    SetHairColor(r.hairColor);
    InitFace(r.browId, r.eyeId, r.noseId, r.mouthId, r.featureId);
    CollectSprites();
    ResetBlinkTime();
}

// --- looks ---

void CharacterItem::InitTops(int id) {
    if (body) body->SetTops(id);
    for (auto* hand : {leftHand.get(), rightHand.get()})
        if (hand) hand->SetClothing(id);
}

void CharacterItem::InitPants(int id) {
    if (body) body->SetPants(id);
    for (auto* leg : {leftLeg.get(), rightLeg.get()})
        if (leg) leg->SetClothing(id);
}

void CharacterItem::InitShoes(int id) {
    for (auto* leg : {leftLeg.get(), rightLeg.get()})
        if (leg) leg->SetShoes(id);
}

void CharacterItem::InitBody(int id, Color32 color) {
    if (body) body->SetBody(id, color);
    if (!leftHand && !rightHand) return;
    for (auto* hand : {leftHand.get(), rightHand.get()})
        if (hand) hand->SetBody(id, color);
    for (auto* leg : {leftLeg.get(), rightLeg.get()})
        if (leg) leg->SetBody(id, color);
}

void CharacterItem::InitHead(int id) {
    if (head) head->SetHead(id);
    InitHeadColor();
}

// A tint wins over the skin colour. HeadIsTinted ignores alpha, so (0, 120, 0) shows green while
// black, at any alpha, shows the skin.
void CharacterItem::InitHeadColor() {
    if (!head) return;
    Color32 skin = body ? body->bodyColor : ItemData::WHITE;
    head->SetColor(HeadIsTinted() ? headColor : skin);
}

// Front hair decides whether there is hair at all: without it the back hair is not touched and
// GetHairId gives 0.
void CharacterItem::SetHair(int id) {
    if (!frontHair) return;
    frontHair->SetHair(id);
    if (backHair) backHair->SetHair(id);
    CalculateHeight();
}

int CharacterItem::GetHairId() const {
    return frontHair ? frontHair->hairId : 0;
}

void CharacterItem::SetHairColor(Color32 color) {
    if (!frontHair) return;
    frontHair->SetColor(color);
    if (backHair) backHair->SetColor(color);
}

Color32 CharacterItem::GetHairColor() const {
    return frontHair ? frontHair->color : Color32{0, 0, 0, 255};
}

void CharacterItem::InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId) {
    if (face) face->InitFace(browId, eyeId, noseId, mouthId, featureId);
}

void CharacterItem::SetBodyColor(Color32 color) {
    if (body) body->SetBodyColor(color);
    // Repaints the head from the new skin colour; a tinted head keeps its tint until
    // ChangeHeadColor clears it.
    InitHeadColor();
    for (auto* hand : {leftHand.get(), rightHand.get()})
        if (hand) hand->SetColor(color);
    for (auto* leg : {leftLeg.get(), rightLeg.get()})
        if (leg) leg->SetColor(color);
}

void CharacterItem::ChangeHeadColor(Color32 color) {
    if (color == headColor) return;
    headColor = color;
    if (archiveData) archiveData->color = color;
    InitHeadColor();
}

Color32 CharacterItem::GetBodyColor() {
    return body ? body->bodyColor : ItemData::WHITE;
}

int CharacterItem::GetBrowId() const {
    return face ? face->browId : 0;
}
int CharacterItem::GetEyeId() const {
    return face ? face->eyeId : 0;
}
int CharacterItem::GetNoseId() const {
    return face ? face->noseId : 0;
}
int CharacterItem::GetMouthId() const {
    return face ? face->mouthId : 0;
}
int CharacterItem::GetFeatureId() const {
    return face ? face->featureId : 0;
}
int CharacterItem::GetTopsId() const {
    return body ? body->topsId : 0;
}
int CharacterItem::GetPantsId() const {
    return body ? body->pantsId : 0;
}
int CharacterItem::GetShoesId() const {
    return leftLeg ? leftLeg->shoesId : 0;
}

// --- height, posture, colliders ---

void CharacterItem::CalculateHeight() {
    // The parts' heights are taken in the body's frame; the body stands above the character's origin.
    float bodyY = body ? body->Transform()->LocalPosition().y : 0.0f;
    float h = CHARACTER_HEIGHT;
    if (frontHair && frontHair->Transform()->ActiveSelf()) {
        float hairTop = std::max(frontHair->hairHeight, backHair ? backHair->hairHeight : 0.0f);
        // The hair's top is measured from the character's origin by adding up the nested offsets.
        // With bodyY 1.0, hairStartY 1.7 and hairTop 0.5 the height is 3.2; a sum of 2.7 would
        // leave it at the least height of 2.9.
        h = std::max(CHARACTER_HEIGHT, bodyY + hairStartY + hairTop);
    }
    for (BaseItem* child : ChildItems()) {
        AttachType type = child->GetAttachType();
        if ((type != AttachType::PutHead && type != AttachType::PutFace) || !child->itemData()) continue;
        // Where the item rests on the head, which a dropped one is still on its way to.
        float restY = type == AttachType::PutHead ? child->itemData()->putHeadY : child->itemData()->putFaceY;
        float modelY = child->Model() ? child->Model()->LocalPosition().y : 0.0f;
        // Twice the model's local y stands for the item's full height, as if the model's origin
        // were at its middle. bodyY 1.0, headStartY 1.2, restY 0.6 and modelY 0.25 give 3.3.
        h = std::max(h, bodyY + headStartY + restY + 2 * modelY);
    }
    characterHeight = h;
}

// Both sides are written on each call, so the side not named returns to 0, and `toBack` false
// brings both forward. With (true, true) the left hand and leg get 0.0001 and the right ones 0.
void CharacterItem::SetHalfSideToBack(bool toBack, bool isLeft) {
    double leftZ = toBack && isLeft ? HALF_SIDE_BACK_Z : 0.0;
    double rightZ = toBack && !isLeft ? HALF_SIDE_BACK_Z : 0.0;
    for (CharacterParts::CharacterComponent* part : {static_cast<CharacterParts::CharacterComponent*>(leftHand.get()),
                                                     static_cast<CharacterParts::CharacterComponent*>(leftLeg.get())})
        if (part) part->Transform()->SetLocalZ(leftZ);
    for (CharacterParts::CharacterComponent* part : {static_cast<CharacterParts::CharacterComponent*>(rightHand.get()),
                                                     static_cast<CharacterParts::CharacterComponent*>(rightLeg.get())})
        if (part) part->Transform()->SetLocalZ(rightZ);
}

void CharacterItem::SetColliderEnabled(bool val) {
    BaseItem::SetColliderEnabled(val);
    auto own = [](engine::Node* part) { return part ? part->GetComponent<engine::Collider>() : nullptr; };
    // A hand's collider is sought on its lower arm, the mouth's on the face's mouth node; the
    // other parts are looked up at their own nodes. Missing parts and parts without a collider are
    // passed over.
    engine::Node* nodes[] = {body ? body->Transform() : nullptr,
                             head ? head->Transform() : nullptr,
                             face ? face->Transform() : nullptr,
                             face ? face->mouth.Get() : nullptr,
                             leftHand ? leftHand->lowerArm.Get() : nullptr,
                             rightHand ? rightHand->lowerArm.Get() : nullptr,
                             leftLeg ? leftLeg->Transform() : nullptr,
                             rightLeg ? rightLeg->Transform() : nullptr};
    for (engine::Node* part : nodes)
        if (engine::Collider* c = own(part)) c->SetEnabled(val);
}

void CharacterItem::SetComponentTriggerEnabled(bool val) {
    BaseItem::SetComponentTriggerEnabled(val);
    for (auto* leg : {leftLeg.get(), rightLeg.get()})
        if (leg)
            if (auto* c = leg->Transform()->GetComponent<engine::Collider>()) c->isTrigger = val;
}

void CharacterItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    BaseItem* parent = ParentItem();
    // Comes after the base call so that a rider ends up at the depth of its ride, whatever the
    // base chose.
    if (parent && parent->ScriptType() == ItemScriptTypeConst::RIDE) GetNode()->SetWorldZ(parent->GetNode()->WorldZ());
}

// --- per frame ---

void CharacterItem::LateTick() {
    BaseItem::LateTick();
    if (archiveData && model) LateUpdateAction();
}

void CharacterItem::LateUpdateAction() {
    float dt = engine::Time::Delta();
    LateUpdateBlowHair();
    LateUpdateShake();
    LateUpdateBlink(dt);
    // The cure runs before the face so that the Happy state it sets is already there when the face
    // is updated in the same frame.
    LateUpdateCure(dt);
    if (face) face->LatedUpdate(dt);
    for (auto* hand : {leftHand.get(), rightHand.get()})
        if (hand) hand->LateTick(dt);
    for (auto* leg : {leftLeg.get(), rightLeg.get()})
        if (leg) leg->LateTick(dt);
}
