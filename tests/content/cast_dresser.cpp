/*
 * Dresses a model tree by looking up numbered nodes in a template tree and copying each one's
 * sprite and place onto the matching "Sprite" child. Dress and DressBaby build a Dresser over both
 * trees, run Copy for each part with paths made from the record's ids, and set the local depths
 * after the copies. Paths that fail to resolve are gathered in a string instead of stopping the
 * work. SetPose turns and flips limbs and SetFace copies eyes, brow and mouth again, so both can
 * be repeated on a dressed character. Dress itself ends in the standing pose, so any other pose
 * has to be set after it.
 */
#include "cast_dresser.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace test_support {
namespace {

using engine::Node;

// The depth tables hold whole steps that Depths multiplies by this: "Head" at -12 becomes
// -0.00012.
constexpr double Z_STEP = 0.00001;  // the drawing's depth unit
// Dress compares pantsId with these and switches the shoe sprites off on a match, whatever shoesId
// says.
constexpr int FEET_COVERING_PANTS[] = {34, 35};

// Local depths that the build gives the parts, in drawing depth units.
struct PartDepth {
    const char* path;
    int z;
};
// Depths are local, so they add up along a path. "Head/FrontHair" ends at -12 - 4 = -16 from the
// body, while "Head/BackHair" ends at -12 + 14 = 2, on the other side of the body's zero.
constexpr PartDepth BODY_DEPTHS[] = {{"Sprite", -10},        {"Tops", -13},           {"Tops/Back", 14},
                                     {"Tops/Icon", -1},      {"Pants", -11},          {"Head", -12},
                                     {"Head/Face", -1},      {"Head/Face/Brow", -1},  {"Head/Face/Eye", -1},
                                     {"Head/Face/Nose", -1}, {"Head/Face/Mouth", -1}, {"Head/FrontHair", -4},
                                     {"Head/BackHair", 14}};
// Paths start at the hand node, so one table serves both sides.
constexpr PartDepth ARM_DEPTHS[] = {
    {"UpperArm", -1}, {"UpperArm/Clothing", -2}, {"UpperArm/LowerArm", -1}, {"UpperArm/LowerArm/Clothing", -2}};
// The lower leg's +3 is relative to the upper leg: it lies at -8 + 3 = -5, its clothing at -7 and
// the shoe at -6, between the two.
constexpr PartDepth LEG_DEPTHS[] = {{"UpperLeg", -8},
                                    {"UpperLeg/Clothing", -1},
                                    {"UpperLeg/LowerLeg", 3},
                                    {"UpperLeg/LowerLeg/Clothing", -2},
                                    {"UpperLeg/LowerLeg/Shoe", -1}};
// SetPose pairs this order with its arrays: index 0 is left, 1 is right.
constexpr const char* SIDES[] = {"Left", "Right"};

engine::Color Tint(Color32 c) {
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// Holds references only, so both trees and the string must outlive it.
class Dresser {
public:
    // Both lookups are dereferenced at once, so the target needs "Model" and the source
    // "Model/Body". Model paths therefore start with "Body/" and template paths do not.
    Dresser(Node& target, const Node& source, std::string& missingPaths)
        : model(*target.Find("Model")), from(*source.Find("Model/Body")), missing(missingPaths) {}

    // Copies the look at `look` (under the template's body) to the "Sprite" child of `part` (under the model's body).
    // `wholePosition` takes the template's depth too, as sleeves do.
    void Copy(const std::string& look, const std::string& part, engine::Color tint = engine::WHITE,
              bool required = true, bool wholePosition = false) {
        // An empty part means the body's own "Body/Sprite"; "Tops" gives "Body/Tops/Sprite".
        Node* sprite = model.Find("Body/" + part + (part.empty() ? "" : "/") + "Sprite");
        if (!sprite) {
            // Reported even for optional looks, since `required` speaks of the template alone. The
            // leading space separates entries.
            missing += " model:" + part;
            return;
        }
        auto* renderer = sprite->GetComponent<engine::SpriteRenderer>();
        if (!renderer) renderer = sprite->AddComponent<engine::SpriteRenderer>();
        renderer->color = tint;
        const Node* source = from.Find(look);
        const auto* drawn = source ? source->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!drawn) {
            if (required) missing += " " + look;
            // Cleared for optional looks too, so changing from a sleeved top to a sleeveless one
            // leaves no old sleeve behind.
            renderer->sprite = nullptr;
            return;
        }
        renderer->sprite = drawn->sprite;
        // The place goes to the "Sprite" child, not to the part, so the joint stays put and
        // turning it swings the sprite.
        glm::vec3 at = source->LocalPosition();
        if (wholePosition)
            sprite->SetLocalPosition(at);
        else
            sprite->SetLocalPosition(glm::vec2(at));
    }

    // Absent body parts, hands and legs are skipped, but a hand or leg that exists must hold every
    // path of its table.
    void Depths() {
        Node& body = *model.Find("Body");
        for (const auto& [path, z] : BODY_DEPTHS)
            if (Node* n = body.Find(path)) n->SetLocalZ(z * Z_STEP);
        for (const char* side : SIDES) {
            if (Node* hand = body.Find(std::string(side) + "Hand"))
                for (const auto& [path, z] : ARM_DEPTHS) hand->Find(path)->SetLocalZ(z * Z_STEP);
            if (Node* leg = body.Find(std::string(side) + "Leg"))
                for (const auto& [path, z] : LEG_DEPTHS) leg->Find(path)->SetLocalZ(z * Z_STEP);
        }
    }

    Node& model;
    const Node& from;
    std::string& missing;
};

std::string Id(int id) {
    return std::to_string(id);
}

// The head shows the skin colour while nothing tints it otherwise.
void DressFace(Dresser& d, const ItemData& r) {
    d.Copy("Head/" + Id(r.headId), "Head", Tint(r.bodyColor));
    // Id 0 stands for no feature, so a failed lookup is then not reported.
    d.Copy("Head/Face/Feature/" + Id(r.featureId), "Head/Face/Feature", engine::WHITE, r.featureId != 0);
    d.Copy("Head/Face/Nose/" + Id(r.noseId), "Head/Face/Nose");
    d.Copy("Head/Face/Brow/" + Id(r.browId), "Head/Face/Brow");
    d.Copy("Head/Face/Eye/" + Id(r.eyeId) + "/Normal", "Head/Face/Eye");
    d.Copy("Head/Face/Mouth/" + Id(r.mouthId) + "/Normal", "Head/Face/Mouth");
}

}  // namespace

void Dress(Node& character, const Node& characterTemplate, const ItemData& r, std::string& missing) {
    Dresser d(character, characterTemplate, missing);
    engine::Color skin = Tint(r.bodyColor), hair = Tint(r.hairColor);
    d.Copy(Id(r.bodyId), "", skin);
    d.Copy("Tops/" + Id(r.topsId), "Tops");
    // No slash before "Back": tops 7 has its back at "Tops/7Back", a sibling of "Tops/7".
    d.Copy("Tops/" + Id(r.topsId) + "Back", "Tops/Back");
    d.Copy("Pants/" + Id(r.pantsId), "Pants", engine::WHITE, r.pantsId != 0);
    bool feetCovered = std::find(std::begin(FEET_COVERING_PANTS), std::end(FEET_COVERING_PANTS), r.pantsId) !=
                       std::end(FEET_COVERING_PANTS);
    for (std::string side : SIDES) {
        // The same path serves both trees; the template only adds the id below it, as in
        // "LeftHand/UpperArm/2" for body 2.
        std::string arm = side + "Hand/UpperArm", leg = side + "Leg/UpperLeg";
        d.Copy(arm + "/" + Id(r.bodyId), arm, skin);
        d.Copy(arm + "/LowerArm/" + Id(r.bodyId), arm + "/LowerArm", skin);
        // Sleeveless tops and short sleeves have no sleeve nodes: the arm shows bare.
        d.Copy(arm + "/Clothing/" + Id(r.topsId), arm + "/Clothing", engine::WHITE, false, true);
        d.Copy(arm + "/LowerArm/Clothing/" + Id(r.topsId), arm + "/LowerArm/Clothing", engine::WHITE, false, true);
        d.Copy(leg + "/" + Id(r.bodyId), leg, skin);
        d.Copy(leg + "/LowerLeg/" + Id(r.bodyId), leg + "/LowerLeg", skin);
        d.Copy(leg + "/Clothing/" + Id(r.pantsId), leg + "/Clothing", engine::WHITE, false);
        d.Copy(leg + "/LowerLeg/Clothing/" + Id(r.pantsId), leg + "/LowerLeg/Clothing", engine::WHITE, false);
        d.Copy(leg + "/LowerLeg/Shoe/" + Id(r.shoesId), leg + "/LowerLeg/Shoe", engine::WHITE, r.shoesId != 0);
        // Set either way, so shoes come back when a character changes out of covering pants.
        if (Node* shoe = d.model.Find("Body/" + leg + "/LowerLeg/Shoe/Sprite")) shoe->SetActive(!feetCovered);
    }
    d.Copy("Head/FrontHair/" + Id(r.hairId), "Head/FrontHair", hair);
    d.Copy("Head/BackHair/" + Id(r.hairId), "Head/BackHair", hair, false);  // many styles have no back
    DressFace(d, r);
    d.Depths();
    SetPose(character, Pose::Stand);
}

void DressBaby(Node& baby, const Node& characterTemplate, const ItemData& r, std::string& missing) {
    Dresser d(baby, characterTemplate, missing);
    // The baby keeps its own body sprite and is only tinted, so that node must already have a
    // renderer.
    d.model.Find("Body/Sprite")->GetComponent<engine::SpriteRenderer>()->color = Tint(r.bodyColor);
    d.Copy("BabyClothing/" + Id(r.topsId), "Tops");
    DressFace(d, r);
    Node& body = *d.model.Find("Body");
    // A baby has its own short depth order instead of the tables: the eyes end at -2 - 1 - 1 = -4
    // steps.
    body.Find("Tops")->SetLocalZ(-1 * Z_STEP);
    body.Find("Head")->SetLocalZ(-2 * Z_STEP);
    for (const char* part : {"Head/Face", "Head/Face/Brow", "Head/Face/Eye", "Head/Face/Nose", "Head/Face/Mouth"})
        body.Find(part)->SetLocalZ(-1 * Z_STEP);
}

void SetPose(Node& character, Pose pose) {
    struct Limb {
        float upper, lower, lowerScale;
    };
    // Angles in degrees of the poses; the left limbs are the mirrored ones, so the same angle turns them outwards.
    Limb hands[2] = {{30, 0, 1}, {30, 0, 1}}, legs[2] = {{0, 0, 1}, {0, 0, 1}};
    float turn = 0;
    // Only the right arm reaches out; the scale of -1 mirrors its lower half.
    if (pose == Pose::Take) hands[1] = {30, 80, -1};
    if (pose == Pose::Sit) legs[0] = legs[1] = {30, -20, 1};
    if (pose == Pose::LieLeft) {
        hands[0] = {90, 100, 1};
        hands[1] = {20, 0, 1};
        legs[0] = {20, -30, 1};
        legs[1] = {-20, 30, -1};
        turn = 90;
    }
    Node& body = *character.Find("Model/Body");
    for (int i = 0; i < 2; ++i) {
        std::string side = SIDES[i];
        Node* upperArm = body.Find(side + "Hand/UpperArm");
        upperArm->SetLocalRotation(hands[i].upper);
        Node* lowerArm = upperArm->Find("LowerArm");
        lowerArm->SetLocalRotation(hands[i].lower);
        lowerArm->SetLocalScale({hands[i].lowerScale, 1});
        Node* upperLeg = body.Find(side + "Leg/UpperLeg");
        upperLeg->SetLocalRotation(legs[i].upper);
        Node* lowerLeg = upperLeg->Find("LowerLeg");
        lowerLeg->SetLocalRotation(legs[i].lower);
        lowerLeg->SetLocalScale({legs[i].lowerScale, 1});
    }
    character.SetLocalRotation(turn);
}

// The list of missing paths stays local, so a face path that the template lacks only blanks that
// part.
void SetFace(Node& character, const Node& characterTemplate, const ItemData& r, Look look) {
    std::string missing;
    Dresser d(character, characterTemplate, missing);
    std::string eye = "Head/Face/Eye/" + Id(r.eyeId) + "/Normal",
                mouth = "Head/Face/Mouth/" + Id(r.mouthId) + "/Normal";
    // The record's own parts are the defaults. All three are copied on each call, so Normal after
    // Ill restores them.
    std::string brow = "Head/Face/Brow/" + Id(r.browId);
    if (look == Look::Blink || look == Look::Sleep) eye = "Head/Face/Eye/Close";
    if (look == Look::Happy || look == Look::Eat) eye = "Head/Face/Eye/Happy";
    if (look == Look::Eat) mouth = "Head/Face/Mouth/Open";
    if (look == Look::Ill) eye = "Head/Face/Eye/Ill", brow = "Head/Face/Brow/Ill", mouth = "Head/Face/Mouth/Ill";
    d.Copy(eye, "Head/Face/Eye");
    d.Copy(brow, "Head/Face/Brow");
    d.Copy(mouth, "Head/Face/Mouth");
}

}  // namespace test_support
