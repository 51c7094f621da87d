/*
 * Checks a whole table of item records against content rules and gives back each breach as an
 * item's id and a reason. A first pass gathers the ids in the table and the ids that makers
 * produce; only then does a second pass judge the records, so a record may refer to one that
 * stands later in the table. Breaches are collected, not thrown: one record can appear several
 * times, and an empty result means that no rule here was broken.
 */
#include "table_rules.h"

#include <algorithm>
#include <set>

#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/place_type_const.h"

namespace bake {
namespace {

namespace Script = ItemScriptTypeConst;

// Kinds that replace the base late step or lose their sound on release, so a drag would leave them stranded.
const std::set<int> NEVER_DRAGGED{Script::CONTAINER,
                                  Script::PUSH_PULL_CABINET,
                                  Script::CLOCK_A,
                                  Script::CLOCK_B,
                                  Script::TRASHCAN,
                                  Script::CLOSESTOOL,
                                  Script::FAUCET,
                                  Script::WATER,
                                  Script::ELEVATOR,
                                  Script::ALERTOR,
                                  Script::TELEPHONE_BOOTH_PHONE,
                                  Script::AMBULANCE_CONTAINER,
                                  Script::ROPE,
                                  Script::SIT_LIE_BED,
                                  Script::HEIGHT_MACHINE,
                                  Script::OXYGEN_MACHINE,
                                  Script::MEDICINE_PACKER,
                                  Script::ELEMENT_CREATOR,
                                  Script::SPEAKER,
                                  Script::SPRINKER,
                                  Script::TOUCH_MOVE,
                                  Script::PAINT_BOARD,
                                  Script::SCANNER_DISPLAYER,
                                  Script::DEFIBRILLATOR_DISPLAYER,
                                  Script::EYE_MACHINE_DISPLAYER,
                                  Script::BODY_SCANNER_DISPLAYER,
                                  Script::TOOTH_MACHINE_DISPLAYER,
                                  Script::BODY_DATA_DISPLAYER,
                                  Script::OPERATION_DISPLAYER,
                                  Script::B_MACHINE_DISPLAYER};

// Kinds that a finger slides, so that a touch on them must not scroll the camera.
const std::set<int> SLID_BY_FINGER{
    Script::OPERATION_MACHINE, Script::HEIGHT_MACHINE, Script::EYE_MACHINE_DISPLAYER, Script::DYNAMO,
    Script::TOUCH_MOVE,        Script::PAINT_BOARD,    Script::OPERATION_DISPLAYER};

// Tools on a cable: their free parameters name the home they fly back to.
const std::set<int> ROPE_TOOLS{Script::LINK_ROPE, Script::STETHOSCOPE, Script::DEFIBRILLATORITEM,
                               Script::BREATHING_MACHINE, Script::TOOTH_TOOL};

// Compared exactly, with no tolerance: 1 has an exact float form, so a record that says 1 passes
// and one that says 0.99 does not.
constexpr float WHOLE_SCALE = 1.0f;

class Checker {
public:
    // Both sets must be full before Run, since the checks look up ids from anywhere in the table.
    // A record without createIds counts as one that makes nothing.
    explicit Checker(const std::vector<ItemData>& table) : records(table) {
        for (const auto& record : records) {
            ids.insert(record.id);
            for (const auto& made : record.createIds.value_or(std::vector<std::string>{})) madeIds.insert(made);
        }
    }

    // Meant for one call per checker: breaks is never emptied, so a second run would list each
    // breach twice.
    std::vector<RuleBreak> Run() {
        for (const auto& record : records) Check(record);
        return breaks;
    }

private:
    // The rules are independent and none returns early, so a record that breaks three of them is
    // reported three times.
    void Check(const ItemData& r) {
        // Only the presence of the list counts: a record with an empty canPlaceTypes still carries
        // items and must keep scale 1.
        bool carries = r.canPlaceTypes.has_value();
        if ((r.canPutHead || r.canPutFace || carries || r.scriptType == Script::TRASHCAN) && r.scale != WHOLE_SCALE)
            Break(r, "scale must be 1 for what is worn on a head or face, carries items, or is a trash can");
        if (r.canDestroy && !madeIds.count(r.id)) Break(r, "canDestroy, but no maker makes it again");
        if (r.dontPutOtherScene && r.placeType != PlaceTypeConst::NULL_TYPE)
            Break(r, "dontPutOtherScene items have no place type");
        if (r.placeType == PlaceTypeConst::ELEMENT && r.changeId.empty())
            Break(r, "an ingredient (place type 9) needs a changeId");
        if (r.canDrag && NEVER_DRAGGED.count(r.scriptType)) Break(r, "its kind must not be draggable");
        // The two sets overlap: a PAINT_BOARD, for one, must have canDrag off and lockCamera on.
        if (!r.lockCamera && SLID_BY_FINGER.count(r.scriptType)) Break(r, "a finger slides it, so it needs lockCamera");
        if (r.scriptType == Script::BANDAGE && !r.canPutHand) Break(r, "the bandage needs canPutHand");
        if (r.scriptType == Script::SIT_LIE_BED &&
            (r.lieType != GameConst::LIE_CENTER || r.sitType != ItemData::SIT_TYPE::Point))
            Break(r, "the examination bed has lie type 3 and a point seat");
        if (r.scriptType == Script::CHARACTER) CheckCharacter(r);
        if (r.scriptType == Script::ROPE) CheckCable(r);
        if (r.scriptType == Script::EYE_TEST_TOOL) CheckPictureCard(r);
        // The whole of scriptParams is looked up as one id, so "12,Head" does not match an item
        // "12".
        if (ROPE_TOOLS.count(r.scriptType) && !ids.count(r.scriptParams))
            Break(r, "a tool on a cable names its home in scriptParams, but \"" + r.scriptParams + "\" names no item");
        // A topsId of 0 means no tops. The search is limited to BABY_CLOTHING, so a CLOTHING
        // record with the same topsId does not satisfy it.
        if (r.scriptType == Script::BABY && r.topsId != 0 &&
            !Garment(Script::BABY_CLOTHING, &ItemData::topsId, r.topsId))
            Break(r, "tops " + std::to_string(r.topsId) + " has no baby garment record");
    }

    // The body is required, while 0 for tops, pants or shoes means none worn. Tops and pants are
    // both sought among CLOTHING records and told apart by the field compared.
    void CheckCharacter(const ItemData& r) {
        if (r.bodyId == 0) Break(r, "a character's bodyId is not 0");
        if (r.topsId != 0 && !Garment(Script::CLOTHING, &ItemData::topsId, r.topsId))
            Break(r, "tops " + std::to_string(r.topsId) + " has no garment record");
        if (r.pantsId != 0 && !Garment(Script::CLOTHING, &ItemData::pantsId, r.pantsId))
            Break(r, "pants " + std::to_string(r.pantsId) + " have no garment record");
        if (r.shoesId != 0 && !Garment(Script::SHOES, &ItemData::shoesId, r.shoesId))
            Break(r, "shoes " + std::to_string(r.shoesId) + " have no garment record");
    }

    // For "12,Hook" the comma is at 2, text follows it and no second comma comes, so "12" is
    // looked up among the ids. ",Hook", "12," and "12,a,b" all fail on form. The part name itself
    // is not looked up.
    void CheckCable(const ItemData& r) {
        const std::string& params = r.scriptParams;
        size_t comma = params.find(',');
        // The npos test must come first: npos + 1 wraps round to 0, so the later tests would mean
        // nothing for a string without a comma.
        bool twoFields = comma != std::string::npos && comma > 0 && comma + 1 < params.size() &&
                         params.find(',', comma + 1) == std::string::npos;
        if (!twoFields)
            Break(r, "a cable's scriptParams are \"tool id,part name\", not \"" + params + "\"");
        else if (!ids.count(params.substr(0, comma)))
            Break(r, "a cable's tool " + params.substr(0, comma) + " names no item");
    }

    // Two or four fields make a blank card, as the eye-test screen shows it; three fields must begin with a number.
    void CheckPictureCard(const ItemData& r) {
        const std::string& params = r.scriptParams;
        if (std::count(params.begin(), params.end(), ',') != 2) return;
        std::string first = params.substr(0, params.find(','));
        // all_of is true for an empty string, so emptiness is tested apart. "3,a,b" passes; ",a,b"
        // and "-3,a,b" do not, since a sign is not a digit.
        bool whole =
            !first.empty() && std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!whole) Break(r, "a picture card's scriptParams begin with its picture number, not \"" + first + "\"");
    }

    // The pointer to member lets one search serve tops, pants and shoes. Both the kind and the
    // chosen field must match in the same record.
    bool Garment(int scriptType, int32_t ItemData::*part, int32_t id) const {
        return std::any_of(records.begin(), records.end(),
                           [&](const ItemData& g) { return g.scriptType == scriptType && g.*part == id; });
    }

    void Break(const ItemData& record, std::string reason) { breaks.push_back({record.id, std::move(reason)}); }

    // Refers to the caller's table without a copy, so that table must outlive the checker.
    const std::vector<ItemData>& records;
    std::set<std::string> madeIds;
    std::set<std::string> ids;
    std::vector<RuleBreak> breaks;
};

}  // namespace

std::vector<RuleBreak> CheckItemRules(const std::vector<ItemData>& records) {
    return Checker(records).Run();
}

}  // namespace bake
