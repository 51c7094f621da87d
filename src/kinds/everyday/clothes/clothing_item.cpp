/*
 * Builds the look of tops and pants from their part ids and dresses a character on whom they are
 * dropped. The item type steers everything: it picks the picture, the touch box, the body parts to
 * fill and the triggers that count as a hit. GarmentItem decides when to fold or unfold and calls
 * InitBody and FitCollider from there. After dressing, the two kinds part ways: the tops item
 * itself is handed to the character and stays, while pants pass on their id and ask for removal.
 */
#include "kinds/everyday/clothes/clothing_item.h"

#include <string>
#include <vector>

#include "characters/character_item.h"
#include "characters/character_looks.h"
#include "characters/patient_part.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_type_const.h"
#include "framework/util/trace.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"
#include "items/parts/script_params.h"

namespace {

using TriggerType = ItemComponentTrigger::Type;

// Touch boxes in units: unfolded the garment hangs from its shoulders or waist, folded it is a small pile.
constexpr glm::vec2 UNFOLD_SIZE{0.5f, 0.6f};
// With the offset as the box's centre, unfolded tops reach from 0.38 - 0.3 = 0.08 to 0.68 above
// the origin, and unfolded pants from -0.06 to 0.54.
constexpr glm::vec2 TOPS_UNFOLD_OFFSET{0.0f, 0.38f};
constexpr glm::vec2 PANTS_UNFOLD_OFFSET{0.0f, 0.24f};
constexpr glm::vec2 TOPS_FOLD_OFFSET{0.0f, 0.21f}, TOPS_FOLD_SIZE{0.57f, 0.426f};
constexpr glm::vec2 PANTS_FOLD_OFFSET{0.0f, 0.19f}, PANTS_FOLD_SIZE{0.58f, 0.38f};
constexpr double ARM_Z = 2e-5;  // the sleeves behind the tops
// Local to the upper arm: 2e-5 - 1e-5 leaves the lower sleeve at 1e-5, in front of the upper
// sleeve but still on the far side of zero.
constexpr double LOWER_ARM_Z = -1e-5;
constexpr double PRINT_Z = -1e-5;
constexpr double BACK_Z = 1e-5;
constexpr double LEG_Z = 1e-5;  // the trouser legs behind the pants
// Adds to LEG_Z, so the lower leg ends at 2e-5, behind the upper leg.
constexpr double LOWER_LEG_Z = 1e-5;
constexpr const char* SLEEVE_SHOWN = "1";

// The suffix goes after the id's path, so "Back" selects the rear picture of the same tops.
std::string Look(const std::string& base, int id, const char* suffix = "") {
    return CharacterLooks::PathOf(base, id) + suffix;
}

void SetZ(engine::Node* node, double z) {
    if (node) node->SetLocalZ(z);
}

}  // namespace

void ClothingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    GarmentItem::Init(std::move(data));
    if (!itemData()) return;
    // Reads itemData() rather than `data`, which was moved into the base; the icon and its sprites
    // were found there too.
    SetFoldSprite(IsTops() ? itemData()->topsId : itemData()->pantsId);
}

// False also when there is no item data, so "not tops" does not by itself mean pants.
bool ClothingItem::IsTops() const {
    return itemData() && itemData()->type == ItemTypeConst::TOPS;
}

int ClothingItem::GetIcon() const {
    return archiveData ? archiveData->topsIconId : 0;
}

void ClothingItem::SetIcon(int id) {
    if (!archiveData || id == archiveData->topsIconId) return;
    archiveData->topsIconId = id;
    ShowPrint();
}

void ClothingItem::ShowPrint() {
    // The print picture of any id is none: the renderer stays empty while the id is kept.
    if (engine::Node* print = body ? body->Find("Tops/Icon") : nullptr) CharacterLooks::Show(nullptr, print);
}

void ClothingItem::FitCollider(State shown) {
    const ItemData* config = itemData();
    // Other item types keep the box they already have.
    if (!coll || !config || (config->type != ItemTypeConst::TOPS && config->type != ItemTypeConst::PANTS)) return;
    bool tops = IsTops();
    if (shown == State::Unfold) {
        coll->offset = tops ? TOPS_UNFOLD_OFFSET : PANTS_UNFOLD_OFFSET;
        coll->size = UNFOLD_SIZE;
    } else {
        coll->offset = tops ? TOPS_FOLD_OFFSET : PANTS_FOLD_OFFSET;
        coll->size = tops ? TOPS_FOLD_SIZE : PANTS_FOLD_SIZE;
    }
}

void ClothingItem::InitBody() {
    const ItemData* config = itemData();
    if (!body || !config) return;
    if (config->type == ItemTypeConst::TOPS)
        InitTopsBody(config->topsId);
    else if (config->type == ItemTypeConst::PANTS)
        InitPantsBody(config->pantsId);
}

void ClothingItem::InitTopsBody(int topsId) {
    // Both lower sleeves are shown unless well-formed script parameters say otherwise.
    bool leftLower = true, rightLower = true;
    if (const std::string& params = itemData()->scriptParams; !params.empty()) {
        std::vector<std::string> fields = ScriptParams::Fields(params);
        // For example "a,b,1,c,0" has five fields: field 2 is "1", so the left lower sleeve is
        // shown, and field 4 is "0", so the right one is left out. With another field count the
        // error is logged and both stay shown.
        if (fields.size() == SLEEVE_FIELDS) {
            leftLower = fields[LEFT_SLEEVE_FIELD] == SLEEVE_SHOWN;
            rightLower = fields[RIGHT_SLEEVE_FIELD] == SLEEVE_SHOWN;
        } else {
            Trace::LogError(Id() + " 衣服配置错误！", GetNode());
        }
    }
    for (const char* side : {"LeftHand", "RightHand"}) {
        engine::Node* upper = body->Find(std::string(side) + "/UpperArm");
        if (!upper) continue;
        // Also sets x and y to zero, so the sleeve sits exactly on its parent's origin.
        upper->SetLocalPosition(glm::vec3(0.0f, 0.0f, static_cast<float>(ARM_Z)));
        SetZ(upper->Find("LowerArm"), LOWER_ARM_Z);
    }
    SetZ(body->Find("Tops/Icon"), PRINT_Z);
    SetZ(body->Find("Tops/Back"), BACK_Z);
    ShowPrint();
    CharacterLooks::Copy(Look(CharacterLooks::TOPS_LOOKS, topsId), body->Find("Tops"), true);
    CharacterLooks::Copy(Look(CharacterLooks::TOPS_LOOKS, topsId, "Back"), body->Find("Tops/Back"), true);
    struct Sleeve {
        const char* side;
        bool lowerShown;
    };
    for (Sleeve sleeve : {Sleeve{"LeftHand", leftLower}, Sleeve{"RightHand", rightLower}}) {
        std::string arm = std::string(CharacterLooks::BODY_LOOKS) + "/" + sleeve.side + "/UpperArm";
        std::string path = std::string(sleeve.side) + "/UpperArm";
        CharacterLooks::Copy(Look(arm + "/Clothing", topsId), body->Find(path + "/Clothing"), true);
        // The upper sleeve is copied in either case; a short sleeve is made by leaving out the
        // lower arm's copy.
        if (sleeve.lowerShown)
            CharacterLooks::Copy(Look(arm + "/LowerArm/Clothing", topsId), body->Find(path + "/LowerArm/Clothing"),
                                 true);
    }
}

void ClothingItem::InitPantsBody(int pantsId) {
    CharacterLooks::Copy(Look(CharacterLooks::PANTS_LOOKS, pantsId), body->Find("Pants"), true);
    for (const char* side : {"LeftLeg", "RightLeg"}) {
        std::string path = std::string(side) + "/UpperLeg";
        engine::Node* upper = body->Find(path);
        // A leg without an upper node is passed over as a whole, since the paths below run through
        // that node.
        if (!upper) continue;
        upper->SetLocalPosition(glm::vec3(0.0f, 0.0f, static_cast<float>(LEG_Z)));
        SetZ(upper->Find("LowerLeg"), LOWER_LEG_Z);
        std::string leg = std::string(CharacterLooks::BODY_LOOKS) + "/" + side + "/UpperLeg";
        CharacterLooks::Copy(Look(leg + "/Clothing", pantsId), body->Find(path + "/Clothing"), true);
        CharacterLooks::Copy(Look(leg + "/LowerLeg/Clothing", pantsId), body->Find(path + "/LowerLeg/Clothing"), true);
    }
}

// --- dressing on drop ---

void ClothingItem::CheckColls() {
    // A garment with something lying on it skips dressing and is handled as a plain item.
    if (ChildItems().empty() && (IsTops() ? TryDressTops() : TryDressPants())) return;
    BaseItem::CheckColls();
}

bool ClothingItem::TryDressTops() {
    // Works on a copy, because dressing may attach or move items and so alter itemCompColls while
    // the loop runs.
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || trigger->type != TriggerType::Body) continue;
        BaseItem* owner = PatientPart::Owner(trigger);
        if (!owner) continue;
        auto* character = dynamic_cast<CharacterItem*>(owner);
        // The garment passes itself on, and CheckState then hides it if it is now attached as
        // worn. The first trigger with an owner settles the matter: true is returned even if the
        // owner is no CharacterItem or refuses.
        if (character && character->ChangeTops(this)) CheckState();
        return true;
    }
    return false;
}

bool ClothingItem::TryDressPants() {
    // CheckColls comes here for whatever is not tops, so the type has to be tested again.
    if (!itemData() || itemData()->type != ItemTypeConst::PANTS) return false;
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || (trigger->type != TriggerType::LeftLeg && trigger->type != TriggerType::RightLeg)) continue;
        BaseItem* owner = PatientPart::Owner(trigger);
        if (!owner) continue;
        auto* character = dynamic_cast<CharacterItem*>(owner);
        // Unlike tops, pants hand over just their id, so the item has no further use once the
        // change succeeds.
        if (character && character->ChangePants(itemData()->pantsId)) ItemRegistry::RequestRemoval(Index());
        return true;
    }
    return false;
}

void ClothingItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::TOPS_ICON_ID, GetIcon());
}
