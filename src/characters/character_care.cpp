// Eating, illness and its cure, dressing, and the character's archive keys and map place.
#include "characters/character_item.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/effect_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"
#include "items/item_registry.h"

namespace {

namespace Key = AttributeName;
namespace Script = ItemScriptTypeConst;

constexpr float CURE_SECONDS = 1.0f;
// How long the puff and the sparkle of a cure or a change of clothes show.
constexpr float EXPLODE_EFFECT_SECONDS = 1.0f;
constexpr float BLINK_EFFECT_SECONDS = 3.0f;
// HeadIsTinted tests red, green and blue alone, so zero in all three means no tint.
constexpr Color32 NO_TINT{0, 0, 0, 0};
constexpr glm::vec3 CURE_EFFECT_OFFSET{0.0f, 2.0f, -0.001f};
constexpr glm::vec3 BABY_CURE_EFFECT_OFFSET{0.0f, 0.5f, -0.001f};
constexpr float GARMENT_DROP_Y = 0.852f;  // a garment that comes off starts at the hips
constexpr glm::vec2 TOPS_GROUND_FROM{0.0f, -0.48f};
constexpr glm::vec2 PANTS_GROUND_FROM{0.0f, -0.4f};
constexpr glm::vec2 SHOES_GROUND_FROM{0.0f, -0.5f};
constexpr glm::vec2 TOPS_EXPLODE{0.0f, 1.2f}, TOPS_BLINK{0.0f, 1.0f};
constexpr glm::vec2 PANTS_EXPLODE{0.0f, 0.4f}, PANTS_BLINK{0.0f, 0.4f};
constexpr glm::vec2 SHOES_EXPLODE{0.0f, 0.6f}, SHOES_BLINK{0.0f, 0.2f};
constexpr float CHANGE_EFFECT_Z = -0.003f;
constexpr int ONE_PIECE_TOPS[] = {75, 76};  // a gown or bathrobe in place of pants and shoes

template <size_t N>
bool OneOf(const int (&ids)[N], int id) {
    for (int each : ids)
        if (each == id) return true;
    return false;
}

void ShowEffect(const char* name, glm::vec3 at, float seconds) {
    EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + name, at, seconds);
}

void SetColour(ArchiveObject& obj, const char* r, const char* g, const char* b, Color32 colour) {
    obj.SetInt(r, colour.r);
    obj.SetInt(g, colour.g);
    obj.SetInt(b, colour.b);
}

}  // namespace

// --- eating and health ---

bool CharacterItem::CanEatThings() {
    return !IsAsleep();
}

// Poison is tested before the pill, so an item that is both makes the character ill and cures
// nothing. A pill given to a healthy character with an untinted head starts no cure.
void CharacterItem::EatThings(BaseItem* eatItem) {
    if (!eatItem || !eatItem->itemData()) return;
    const ItemData& config = *eatItem->itemData();
    if (config.isPoison) {
        // A cure still running is dropped here; left alone, its countdown would end in
        // IsIll(false) and wipe out the illness just caused.
        waitCure = 0;
        if (!isIll) IsIll(true);
    } else if (config.type == ItemTypeConst::PILL && (isIll || HeadIsTinted())) {
        waitCure = CURE_SECONDS;
    }
    ChangeFaceAnimation(FaceState::Eat);
    AudioManager::Instance().PlaySound(AudioConst::EAT);
    if (BaseItem* parent = ParentItem()) parent->OnChildDoThing(this, ChildDoThingType::Eat, eatItem);
}

// The early return means the record and the face hear of changes only. The 1 or 0 kept in
// intParam1 is what Init reads back, so an illness outlasts a rebuild of the character.
void CharacterItem::IsIll(bool val) {
    if (val == isIll) return;
    isIll = val;
    if (archiveData) archiveData->intParam1 = val ? 1 : 0;
    if (face) face->IsIll(val);
}

void CharacterItem::Cure() {
    if (isIll || HeadIsTinted()) waitCure = CURE_SECONDS;
}

// Counts down by frame time and finishes on the frame that reaches or passes zero. With frames of
// 0.4 s, 1.0 goes to 0.6, 0.2 and then -0.2, so the third frame cures.
void CharacterItem::LateUpdateCure(float dt) {
    if (waitCure <= 0) return;
    waitCure -= dt;
    if (waitCure > 0) return;
    waitCure = 0;
    IsIll(false);
    ChangeFaceAnimation(FaceState::Happy);
    // Clears the tint in the record as well and repaints the head through InitHeadColor.
    ChangeHeadColor(NO_TINT);
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    glm::vec3 offset = ScriptType() == Script::BABY ? BABY_CURE_EFFECT_OFFSET : CURE_EFFECT_OFFSET;
    ShowEffect(EffectConst::BLINK_1, GetNode()->Position() + offset, BLINK_EFFECT_SECONDS);
}

// --- dressing ---

void CharacterItem::DropNewItem(const std::shared_ptr<ItemData>& config, glm::vec2 from, glm::vec2 groundFrom) {
    ItemRegistry* registry = ItemRegistry::Current();
    if (!config || !registry) return;
    if (BaseItem* made = registry->CreateItem(config->id, from, GameConst::LAYER_SCENE))
        made->DropDown(groundFrom, false);
}

void CharacterItem::PlayChangeEffects(glm::vec2 explodeOffset, glm::vec2 blinkOffset) {
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE);
    glm::vec3 at = GetNode()->Position();
    ShowEffect(EffectConst::EXPLODE_1, at + glm::vec3(explodeOffset, CHANGE_EFFECT_Z), EXPLODE_EFFECT_SECONDS);
    ShowEffect(EffectConst::BLINK_1, at + glm::vec3(blinkOffset, CHANGE_EFFECT_Z), BLINK_EFFECT_SECONDS);
}

// Takes the old top off, puts the new one on and updates the record, in that order, because
// GetTopsId and the body's topsIconId describe the old garment only until InitTops and SetTopsIcon
// run. A null `tops` undresses the character to id 0.
bool CharacterItem::ChangeTops(BaseItem* tops) {
    glm::vec2 at = glm::vec2(GetNode()->Position());
    glm::vec2 hips = at + glm::vec2(0.0f, GARMENT_DROP_Y);
    BaseItem* worn = nullptr;
    for (BaseItem* child : ChildItems())
        if (child->GetAttachType() == AttachType::Wear && child->ScriptType() == Script::CLOTHING) {
            worn = child;
            break;
        }
    // A garment put on through this method is still a child item, so that very item is moved to
    // the hips, released, shown again and dropped.
    if (worn) {
        worn->SetPosition(hips.x, hips.y);
        ReleaseAttachItem(worn);
        worn->SetVisible(true);
        worn->DropDown(at + TOPS_GROUND_FROM, false);
    } else if (int oldTops = GetTopsId(); oldTops != 0) {
        // Here the top is known by id alone, as after a build from the record, so an item is made
        // for it from the configuration found by that id.
        ItemRegistry* registry = ItemRegistry::Current();
        auto config = SceneModel::Instance().GetClothingDataByTopsId(oldTops);
        if (BaseItem* made =
                registry && config ? registry->CreateItem(config->id, hips, GameConst::LAYER_SCENE) : nullptr) {
            // The print is part of the body's look, so it is copied to the new item before
            // SetTopsIcon replaces it below.
            made->Archive().topsIconId = body ? body->topsIconId : 0;
            made->DropDown(at + TOPS_GROUND_FROM, false);
        }
    }
    int topsId = tops && tops->itemData() ? tops->itemData()->topsId : 0;
    // A one-piece top clears pants and shoes through their own methods, so what was worn falls as
    // items. Tops 75 over pants 4, for example, drops an item for pants 4 and stores pantsId 0.
    if (OneOf(ONE_PIECE_TOPS, topsId)) {
        ChangePants(0);
        ChangeShoes(0);
    }
    InitTops(topsId);
    CollectSprites();
    if (body && tops) body->SetTopsIcon(tops->Archive().topsIconId);
    if (archiveData) {
        archiveData->topsId = topsId;
        archiveData->topsIconId = body ? body->topsIconId : 0;
    }
    // AttachItem refuses an item that already hangs somewhere, so the garment has to leave its
    // present parent first.
    if (tops && tops->ParentItem()) tops->ParentItem()->ReleaseAttachItem(tops);
    if (tops) AttachItem(tops, DepthType::Front, AttachType::Wear, false);
    PlayChangeEffects(TOPS_EXPLODE, TOPS_BLINK);
    return true;
}

// Pants are kept as an id, not as a worn child item, so the old pair is made anew from its
// configuration. Its id must be read before InitPants overwrites it.
bool CharacterItem::ChangePants(int id) {
    glm::vec2 at = glm::vec2(GetNode()->Position());
    if (int old = GetPantsId(); old != 0)
        DropNewItem(SceneModel::Instance().GetItemDataByPantsId(old), at + glm::vec2(0.0f, GARMENT_DROP_Y),
                    at + PANTS_GROUND_FROM);
    if (CharacterParts::Leg::CoversFeet(id)) ChangeShoes(0);
    InitPants(id);
    CollectSprites();
    if (archiveData) archiveData->pantsId = id;
    PlayChangeEffects(PANTS_EXPLODE, PANTS_BLINK);
    return true;
}

// Works like ChangePants, except that the old pair starts its fall at the character's own position
// and not at hip height.
bool CharacterItem::ChangeShoes(int id) {
    glm::vec2 at = glm::vec2(GetNode()->Position());
    if (int old = GetShoesId(); old != 0)
        DropNewItem(SceneModel::Instance().GetItemDataByShoesId(old), at, at + SHOES_GROUND_FROM);
    InitShoes(id);
    CollectSprites();
    if (archiveData) archiveData->shoesId = id;
    PlayChangeEffects(SHOES_EXPLODE, SHOES_BLINK);
    return true;
}

// --- archive and map place ---

void CharacterItem::PackData(ArchiveObject& obj) {
    // Looks are read from the live parts and not from the record; an id whose part is missing is
    // stored as 0.
    BaseItem::PackData(obj);
    obj.SetInt(Key::HEAD_ID, head ? head->headId : 0);
    obj.SetInt(Key::TOPS_ID, GetTopsId());
    obj.SetInt(Key::BODY_ID, body ? body->bodyId : 0);
    obj.SetInt(Key::BROW_ID, GetBrowId());
    obj.SetInt(Key::EYE_ID, GetEyeId());
    obj.SetInt(Key::NOSE_ID, GetNoseId());
    obj.SetInt(Key::MOUTH_ID, GetMouthId());
    obj.SetInt(Key::FEATURE_ID, GetFeatureId());
    SetColour(obj, Key::BODY_COLOR_R, Key::BODY_COLOR_G, Key::BODY_COLOR_B, GetBodyColor());
    obj.SetInt(Key::INT_PARAM_1, isIll ? 1 : 0);
    SetColour(obj, Key::COLOR_R, Key::COLOR_G, Key::COLOR_B, headColor);
    PackDetialData(obj);
}

void CharacterItem::PackDetialData(ArchiveObject& obj) {
    obj.SetInt(Key::HAIR_ID, GetHairId());
    obj.SetInt(Key::TOPS_ICON_ID, body ? body->topsIconId : 0);
    obj.SetInt(Key::PANTS_ID, GetPantsId());
    obj.SetInt(Key::SHOES_ID, GetShoesId());
    SetColour(obj, Key::HAIR_COLOR_R, Key::HAIR_COLOR_G, Key::HAIR_COLOR_B, GetHairColor());
    // With a mapId of 0 no position is written here.
    if (!archiveData || archiveData->mapId == 0) return;
    ItemRegistry* registry = ItemRegistry::Current();
    // The recorded place stands when the character belongs to another map: with mapId 3 recorded
    // and map 5 open, mapX and mapY are written.
    glm::vec2 place{archiveData->mapX, archiveData->mapY};
    // Where it will stand: a character still falling when the place is stored is put there when the map is built.
    if (registry && archiveData->mapId == registry->GetMapId()) place = LandingPosition();
    obj.SetFixed(Key::MAP_X, place.x, StoredDecimals::POSITION);
    obj.SetFixed(Key::MAP_Y, place.y, StoredDecimals::POSITION);
}

void CharacterItem::ResetState() {
    BaseItem::ResetState();
    ResetPosition();
}

void CharacterItem::ResetPosition() {
    ItemRegistry* registry = ItemRegistry::Current();
    // The saved coordinates mean something only in the map they were taken in, so in another map
    // the character stays put.
    if (!archiveData || !registry || archiveData->mapId != registry->GetMapId()) return;
    BaseItem* seat = ParentItem();
    // On a seat of type Point or PointLocal the seat decides where the character is, so the saved
    // place must not pull it away.
    if (seat && attachType == AttachType::Sit && seat->itemData()) {
        uint8_t sitType = seat->itemData()->sitType;
        if (sitType == ItemData::SIT_TYPE::Point || sitType == ItemData::SIT_TYPE::PointLocal) return;
    }
    SetPosition(archiveData->mapX, archiveData->mapY);
    SetArchiveDataPosition({archiveData->mapX, archiveData->mapY});
}
