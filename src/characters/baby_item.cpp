// The baby's build, its garment, its per-frame work and where a dropped baby goes: a seat, a baby bed, else wherever
// an item would.
#include "characters/baby_item.h"

#include "characters/character_looks.h"
#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"

namespace {

constexpr float MIN_BLINK_SECONDS = 3.0f;
constexpr float MAX_BLINK_SECONDS = 6.0f;
constexpr double BODY_SPRITE_Z = 0.0;
constexpr double TOPS_Z = -1e-5;
constexpr double TOPS_PART_Z = 0.0;  // the back, the print and the pants, level with the garment
constexpr double HEAD_Z = -2e-5;
constexpr glm::vec2 GARMENT_GROUND_FROM{0.0f, -0.4f};
constexpr glm::vec2 CHANGE_EFFECT_OFFSET{0.0f, 0.4f};

void SetZ(engine::Node* node, double z) {
    if (node) node->SetLocalZ(z);
}

}  // namespace

void BabyItem::InitCharacter() {
    BuildParts();
    if (body) {
        SetZ(body->SpriteTrans(), BODY_SPRITE_Z);
        SetZ(body->tops.Get(), TOPS_Z);
        SetZ(body->topsBack.Get(), TOPS_PART_Z);
        SetZ(body->topsIcon.Get(), TOPS_PART_Z);
        SetZ(body->pants.Get(), TOPS_PART_Z);
    }
    if (head) SetZ(head->Transform(), HEAD_Z);
    AddComponentTriggers();
    const ItemArchiveData& r = *archiveData;
    InitTops(r.topsId);
    InitBody(r.bodyId, r.bodyColor);
    InitHead(r.headId);
    InitFace(r.browId, r.eyeId, r.noseId, r.mouthId, r.featureId);
    CollectSprites();
    ResetBlinkTime();
}

void BabyItem::InitTops(int id) {
    if (!body) return;
    body->topsId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::BABY_CLOTHING_LOOKS, id), body->tops.Get());
}

void BabyItem::InitBody(int id, Color32 color) {
    if (!body) return;
    body->bodyId = id;  // kept for the record; the drawing does not change
    body->SetBodyColor(color);
}

void BabyItem::LateUpdateAction() {
    float dt = engine::Time::Delta();
    LateUpdateBlink(dt);
    LateUpdateCure(dt);
    if (face) face->LatedUpdate(dt);
}

void BabyItem::ResetBlinkTime() {
    blinkTime = engine::Random::Range(MIN_BLINK_SECONDS, MAX_BLINK_SECONDS);
}

void BabyItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    ChangeFaceAnimation(FaceState::Happy);
}

int BabyItem::CalculateAngle() {
    if (attachType == AttachType::LieLeftPlace) return LIE_ANGLE;
    return CharacterItem::CalculateAngle();
}

bool BabyItem::ChangeTops(BaseItem* garment) {
    glm::vec2 at = glm::vec2(GetNode()->Position());
    if (int old = GetTopsId(); old != 0)
        DropNewItem(SceneModel::Instance().GetBabyClothingDataByTopsId(old), at, at + GARMENT_GROUND_FROM);
    int topsId = garment && garment->itemData() ? garment->itemData()->topsId : 0;
    InitTops(topsId);
    CollectSprites();
    if (archiveData) archiveData->topsId = topsId;
    PlayChangeEffects(CHANGE_EFFECT_OFFSET, CHANGE_EFFECT_OFFSET);
    return true;
}

// --- where a dropped baby goes ---

void BabyItem::CheckColls() {
    if (TrySeat() || TryBabyBed()) return;
    CharacterItem::CheckColls();
}

bool BabyItem::TrySeat() {
    for (const ColliderData& c : std::vector<ColliderData>(itemColls)) {
        BaseItem* seat = c.item.Get();
        if (!seat || !seat->itemData() || !seat->CanSit()) continue;
        if (!seat->AttachItem(this, DepthType::Front, AttachType::Sit, false)) continue;
        glm::vec2 at = glm::vec2(GetNode()->Position());
        switch (seat->itemData()->sitType) {
            case ItemData::SIT_TYPE::PointLocal:
                SetArchiveDataPosition(glm::vec2(seat->GetSitPoint()->Position()));
                MoveToLocalPosition({0.0f, 0.0f});
                break;
            case ItemData::SIT_TYPE::Point:
                FreeFall(at, glm::vec2(seat->GetSitPoint()->Position()), true);
                break;
            default:
                PlaceOn(seat, 0.0f);
                break;
        }
        return true;
    }
    return false;
}

bool BabyItem::TryBabyBed() {
    float ownY = GetNode()->Position().y;
    for (const ColliderData& c : std::vector<ColliderData>(platformColls)) {
        BaseItem* bed = c.item.Get();
        engine::Collider* hit = c.coll.Get();
        if (!bed || !hit || bed->ScriptType() != ItemScriptTypeConst::BABY_BED) continue;
        if (hit->GetNode()->Position().y > ownY || !bed->CanLie()) continue;
        if (!bed->AttachItem(this, DepthType::Ahead, AttachType::LieLeftPlace, false)) continue;
        PlaceOn(bed, static_cast<float>(LIE_ANGLE));
        return true;
    }
    return false;
}

void BabyItem::PlaceOn(BaseItem* carrier, float angle) {
    glm::vec2 at = glm::vec2(GetNode()->Position());
    // The place search keeps a turned item's length centred on the point it is given; a baby lying on its back has
    // all of its length to the left of its feet, so the search is asked for its middle and the feet go beside that.
    glm::vec2 toMiddle{angle == LIE_ANGLE ? -UnzoomedHeight() / 2 : 0.0f, 0.0f};
    PlacePointData place =
        CheckPlatform(at + toMiddle, LayerConst::PLATFORM, carrier->GetPlatform(), false, true, angle);
    engine::Node* fallback = carrier->Model() ? carrier->Model() : carrier->GetNode();
    FreeFall(at, place.result ? place.position - toMiddle : glm::vec2(fallback->Position()), true);
}
