/*
 * Checks the cast and its wardrobe in two ways. The plain tests read the item records and the
 * baked templates and check counts, node paths and sprite geometry without starting a game. The
 * CastSheet tests run a headless game, place characters through Dress, SetPose and SetFace, and
 * save each sheet as a PNG in the test's temporary folder. While placing, they fail on any look
 * that the template lacks, and the pose test also samples pixels along the limbs for gaps. Which
 * record appears where follows from the order of the item table, which Records preserves.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/game_app.h"
#include "cast_dresser.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sprite_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/model_template.h"
#include "framework/consts/item_script_type_const.h"
#include "support/headless_game.h"
#include "support/read_file.h"

namespace {

using engine::Node;
using test_support::Look;
using test_support::Pose;
namespace Script = ItemScriptTypeConst;

// Baked adds the resource folder and ".json" to this, while the fixture hands it to Resources as
// it stands.
constexpr const char* TEMPLATE = "prefabs/model/charactermodel";
// Used to bound how high hair may reach and to centre lying characters in their column.
constexpr float CHARACTER_HEIGHT = 2.9f;                   // units
// Subtracted from a seat's height to find where the feet go, and the base from which the hair's
// top is measured.
constexpr float HIPS = 0.852f;                             // units above the feet
// ExpectWholeLimbs takes this colour for a gap, so a garment drawn in it would look like a hole.
constexpr engine::Color SHEET{0.99f, 0.95f, 0.88f, 1.0f};  // a warm wall that no garment is drawn in
constexpr int WORN_THING = 0;                              // hats, glasses and the like have no kind of their own

// The table is parsed on the first call and shared afterwards. The pointers lead to the same
// records in every test, so copy an ItemData before changing it, as the sheets do.
std::vector<std::shared_ptr<ItemData>> Records(int scriptType) {
    static const std::vector<std::shared_ptr<ItemData>> table = [] {
        SceneModel model;
        std::string bytes = test_support::ReadWholeFile(std::string(MENDWELL_RESOURCES) + "/config/item.bytes");
        model.ParserConfig("ITEM.bytes", {bytes.begin(), bytes.end()});
        return model.itemConfig;
    }();
    std::vector<std::shared_ptr<ItemData>> found;
    for (const auto& r : table)
        if (r->scriptType == scriptType) found.push_back(r);
    return found;
}

// A failed load marks the test as failed but returns an empty template, so the caller goes on and
// its lookups find nothing. Pointers found in the result are valid only while the returned object
// lives.
engine::ModelTemplate Baked(const std::string& path) {
    auto model = engine::LoadModelTemplate(std::string(MENDWELL_RESOURCES) + "/" + path + ".json");
    EXPECT_TRUE(model) << path;
    return model ? *model : engine::ModelTemplate{};
}

// How far the middle of a sprite's visible pixels lies from its node's origin, in pixels.
glm::vec2 OffCentre(const engine::SpriteTemplate& s) {
    // A sprite 100 pixels wide with its pivot at 50 gives 0; with the pivot at 47 it gives 3, more
    // than the 2 pixels the tests allow on the axes they check.
    return {s.width / 2.0f - s.pivot.x, s.height / 2.0f - s.pivot.y};
}

// Children of a template folder whose names are numbers: the numbered looks.
std::set<int> Looks(const engine::ModelTemplate& t, const std::string& folder) {
    // "12" counts, while "12Back" and "Close" do not. A folder that is absent gives an empty set,
    // which the minimum counts then catch. The cast to unsigned char is needed because isdigit is
    // undefined for negative values.
    std::set<int> ids;
    const auto* node = t.root.Find(folder);
    if (node)
        for (const auto& child : node->children)
            if (!child.name.empty() && std::isdigit(static_cast<unsigned char>(child.name[0])) &&
                child.name.find_first_not_of("0123456789") == std::string::npos)
                ids.insert(std::stoi(child.name));
    return ids;
}

}  // namespace

// The cast and its wardrobe come in the numbers the town needs, and every character differs visibly from every other.
TEST(CastRecords, TheCastIsWholeAndNoTwoLookAlike) {
    auto cast = Records(Script::CHARACTER);
    EXPECT_EQ(cast.size(), 24u);
    EXPECT_EQ(Records(Script::BABY).size(), 4u);
    EXPECT_EQ(Records(Script::BABY_CLOTHING).size(), 6u);
    EXPECT_EQ(Records(Script::SHOES).size(), 8u);
    int tops = 0, pants = 0;
    // Tops and pants share one script type; a topsId other than 0 marks the tops, and everything
    // else counts as pants.
    for (const auto& g : Records(Script::CLOTHING)) (g->topsId ? tops : pants)++;
    EXPECT_EQ(tops, 24);
    EXPECT_EQ(pants, 12);
    // Alpha is left out, so two skins that differ only in opacity count as one.
    std::set<std::array<uint8_t, 3>> skins;
    for (const auto& c : cast) skins.insert({c->bodyColor.r, c->bodyColor.g, c->bodyColor.b});
    EXPECT_GE(skins.size(), 10u) << "every skin tone";
    // A child tells two people apart by hair, its colour, skin, head and clothes: any two differ in three of them.
    for (size_t i = 0; i < cast.size(); ++i)
        for (size_t j = i + 1; j < cast.size(); ++j) {
            const ItemData &a = *cast[i], &b = *cast[j];
            // Each comparison adds 0 or 1. Two characters that differ only in tops and pants score
            // 2 and fail; a different skin as well makes 3 and passes. Eyes, brows, nose, mouth
            // and shoes do not count.
            int differences = (a.hairId != b.hairId) + !(a.hairColor == b.hairColor) + !(a.bodyColor == b.bodyColor) +
                              (a.headId != b.headId) + (a.topsId != b.topsId) + (a.pantsId != b.pantsId) +
                              (a.featureId != b.featureId);
            EXPECT_GE(differences, 3) << a.id << " and " << b.id << " look alike";
        }
}

// The template holds every look that a record can name, at the paths the character reads, drawn where it must be.
TEST(CastTemplate, EveryNamedLookIsDrawnAndCentredWhereTheGameLooks) {
    auto t = Baked(TEMPLATE);
    const std::string body = "Model/Body/";
    EXPECT_GE(Looks(t, body + "Head/FrontHair").size(), 16u);
    // Numbered heads share this folder with named children such as "Face" and "FrontHair", which
    // Looks filters out.
    EXPECT_GE(Looks(t, body + "Head").size(), 3u);
    for (const char* part : {"Eye", "Brow", "Nose", "Mouth", "Feature"})
        EXPECT_GE(Looks(t, body + "Head/Face/" + part).size(), 6u) << part;
    // These are the fixed paths that SetFace puts in place of the record's own parts.
    for (const char* state : {"Eye/Close", "Eye/Happy", "Eye/Ill", "Brow/Ill", "Mouth/Open", "Mouth/Ill"})
        EXPECT_TRUE(t.root.Find(body + "Head/Face/" + state) && t.root.Find(body + "Head/Face/" + state)->sprite)
            << state;
    for (int eye : Looks(t, body + "Head/Face/Eye")) {
        // A numbered eye is a folder, and DressFace reads the sprite from its "Normal" child, so
        // the number alone is not enough.
        const auto* normal = t.root.Find(body + "Head/Face/Eye/" + std::to_string(eye) + "/Normal");
        EXPECT_TRUE(normal && normal->sprite) << "eye " << eye;
    }
    for (int mouth : Looks(t, body + "Head/Face/Mouth")) {
        const auto* normal = t.root.Find(body + "Head/Face/Mouth/" + std::to_string(mouth) + "/Normal");
        EXPECT_TRUE(normal && normal->sprite) << "mouth " << mouth;
    }
    // Hair is centred on its node, so that its height above the head is half the sprite.
    for (const char* side : {"FrontHair", "BackHair"})
        for (int hair : Looks(t, body + "Head/" + side)) {
            // Only the vertical offset is held to the limit; a style may hang to one side. Every
            // numbered style must carry its sprite on the node itself, as it is dereferenced here.
            glm::vec2 off = OffCentre(*t.root.Find(body + "Head/" + side + "/" + std::to_string(hair))->sprite);
            EXPECT_LE(std::abs(off.y), 2.0f) << side << " " << hair;
        }
    // The tallest hair still leaves a character at the height the drawer stacks by, give or take a hat.
    for (int hair : Looks(t, "Model/Body/Head/FrontHair")) {
        const auto* h = t.root.Find("Model/Body/Head/FrontHair/" + std::to_string(hair));
        // Half the sprite, less 4 pixels of height, is turned into units and added to the node's
        // height. HIPS + 0.70 is 1.552, so the node's y and that half together must come to
        // between 1.148 and 1.698 for the top to land in 2.7 to 3.25.
        float top = HIPS + 0.70f + h->position.y + (h->sprite->height - 4) / 2.0f / t.pixelsPerUnit;
        EXPECT_LE(top, CHARACTER_HEIGHT + 0.35f) << "hair " << hair << " towers";
        EXPECT_GE(top, CHARACTER_HEIGHT - 0.2f) << "hair " << hair << " sits low";
    }
    // Every garment record finds its part: tops with their backs, pants, shoes, and baby garments.
    for (const auto& g : Records(Script::CLOTHING)) {
        if (g->topsId) {
            const std::string tops = body + "Tops/" + std::to_string(g->topsId);
            EXPECT_TRUE(t.root.Find(tops)) << g->id;
            // Dress copies the back as a required look, so tops without one would be reported for
            // each wearer.
            EXPECT_TRUE(t.root.Find(tops + "Back")) << g->id << " has no back";
        } else {
            EXPECT_TRUE(t.root.Find(body + "Pants/" + std::to_string(g->pantsId))) << g->id;
        }
    }
    // Both legs are checked because each side has its own shoe node.
    for (const auto& g : Records(Script::SHOES))
        for (const char* side : {"LeftLeg", "RightLeg"})
            EXPECT_TRUE(t.root.Find(body + side + "/UpperLeg/LowerLeg/Shoe/" + std::to_string(g->shoesId))) << g->id;
    for (const auto& g : Records(Script::BABY_CLOTHING))
        EXPECT_TRUE(t.root.Find(body + "BabyClothing/" + std::to_string(g->topsId))) << g->id;
}

// Each garment lies folded as its own picture, named by its part id and centred; hats sit on their brims.
TEST(CastTemplate, GarmentsFoldIntoTheirOwnPicturesAndHatsStandOnTheirBrims) {
    // The member pointer names the id field to read, so one loop can serve tops, pants and baby
    // garments.
    struct Kind {
        int scriptType;
        const char* model;
        int32_t ItemData::*part;
    };
    for (const Kind& kind : {Kind{Script::CLOTHING, "prefabs/model/tops", &ItemData::topsId},
                             Kind{Script::CLOTHING, "prefabs/model/pants", &ItemData::pantsId},
                             Kind{Script::BABY_CLOTHING, "prefabs/model/baby_clothing", &ItemData::topsId}}) {
        auto model = Baked(kind.model);
        const auto* icon = model.root.Find("Model/Icon");
        ASSERT_TRUE(icon && icon->frames) << kind.model;
        ASSERT_TRUE(model.root.Find("Model/Body")) << kind.model;
        for (const auto& g : Records(kind.scriptType)) {
            int id = (*g).*kind.part;
            // Both clothing kinds walk the same records, so each leaves out the other's: for
            // "prefabs/model/pants" only records whose model is "pants" and whose pantsId is not 0
            // go on.
            if (id == 0 || g->model != std::filesystem::path(kind.model).filename().string()) continue;
            auto frame = std::find_if(icon->frames->frames.begin(), icon->frames->frames.end(),
                                      [&](const auto& f) { return f.name == std::to_string(id); });
            // A fatal check, because the lines below dereference the frame.
            ASSERT_NE(frame, icon->frames->frames.end()) << g->id << " has no folded picture";
            ASSERT_TRUE(frame->sprite);
            // The length covers both axes, unlike the hair check, since a folded garment must be
            // centred sideways too.
            EXPECT_LE(glm::length(OffCentre(*frame->sprite)), 2.0f) << g->id;
        }
    }
    std::vector<const ItemData*> hats;
    auto everything = Records(WORN_THING);
    for (const auto& r : everything)
        if (r->canPutHead) hats.push_back(r.get());
    EXPECT_GE(hats.size(), 16u);
    for (const ItemData* hat : hats) {
        auto model = Baked("prefabs/model/" + hat->model);
        const auto* drawn = model.root.Find("Model");
        ASSERT_TRUE(drawn && drawn->sprite) << hat->id;
        // A hat 64 pixels high at 100 pixels per unit gives (64 - 4) / 2 / 100 = 0.30. Placed at
        // that height, a centred sprite has its visible lower edge at 0, the origin that the hat
        // stands on.
        float half = (drawn->sprite->height - 4) / 2.0f / model.pixelsPerUnit;  // less the transparent border
        const float slack = 3.0f / model.pixelsPerUnit;  // pixels of the sprite's rounded edges and outline
        EXPECT_NEAR(drawn->position.y, half, slack) << hat->id << ": Model sits at half the hat's height";
        EXPECT_LE(std::abs(OffCentre(*drawn->sprite).y), 2.0f) << hat->id;
    }
}

// GoogleTest builds a new fixture for each test, so each starts with its own app and its own
// camera settings.
class CastSheet : public ::testing::Test {
protected:
    void SetUp() override {
        graphics = app.GetGraphics();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the graphics
        // and models without checking them again.
        ASSERT_NE(graphics, nullptr);
        characterModel = engine::Resources::Get().Load<engine::ModelResource>("prefabs/model/character");
        babyModel = engine::Resources::Get().Load<engine::ModelResource>("prefabs/model/baby");
        templateModel = engine::Resources::Get().Load<engine::ModelResource>(TEMPLATE);
        ASSERT_TRUE(characterModel && babyModel && templateModel);
        graphics->GetDisplay().SetClearColor(SHEET);
    }

    // The order matters: Dress finishes with the standing pose and the normal face, so pose and
    // look have to follow it. The position is that of the character's root, at depth 0; callers
    // that overlap characters set the depth afterwards.
    Node* Place(const ItemData& record, glm::vec2 at, Pose pose, Look look) {
        Node* c = characterModel->Instantiate(nullptr);
        std::string missing;
        test_support::Dress(*c, *templateModel->Template(), record, missing);
        EXPECT_TRUE(missing.empty()) << record.id << " misses" << missing;
        test_support::SetPose(*c, pose);
        test_support::SetFace(*c, *templateModel->Template(), record, look);
        c->SetPosition(glm::vec3(at, 0.0f));
        return c;
    }

    // An id that matches no record leaves the character as it is. A thing that fits both head and
    // face takes its head position.
    void Wear(Node& character, const std::string& itemId) {
        for (const auto& r : Records(WORN_THING))
            if (r->id == itemId) {
                auto model = engine::Resources::Get().Load<engine::ModelResource>("prefabs/model/" + r->model);
                ASSERT_TRUE(model) << r->model;
                Node* head = character.Find("Model/Body/Head");
                Node* thing = model->Instantiate(head);
                // The place is local to the head, so the thing follows the pose. The depth of
                // -0.0001 is ten of the dresser's steps, beyond the -4 steps of the front hair
                // under the same head.
                thing->SetLocalPosition(glm::vec3(r->canPutHead ? r->putHeadX : r->putFaceX,
                                                  r->canPutHead ? r->putHeadY : r->putFaceY, -0.0001f));
            }
    }

    // Shoots the window [left, left + width] above y 0, and clears the scene for the next sheet.
    engine::Image Shoot(float left, float bottom, const std::string& name) {
        graphics->camera.halfHeight = engine::Camera::DEFAULT_HALF_HEIGHT;
        float halfWidth = graphics->camera.halfHeight * 16.0f / 9.0f;
        // Half the view is added on each axis, so `left` and `bottom` name the lower left corner
        // of the picture.
        graphics->camera.centre = {left + halfWidth, bottom + graphics->camera.halfHeight};
        // The shot shows what a frame has drawn, so one must run after the camera moves.
        app.Frame(1.0 / 60.0);
        engine::Image image = app.Shot();
        engine::SavePng(image, testing::TempDir() + name);
        return image;
    }

    // The pixel under a world point of the last shot.
    std::array<uint8_t, 4> Under(const engine::Image& image, glm::vec2 world) {
        const auto& cam = graphics->camera;
        // Takes the proportions from the picture itself, so the mapping holds for whatever size
        // was shot.
        float halfWidth = cam.halfHeight * image.width / image.height;
        // The view's left edge maps to 0 and its centre to half the width: column 800 in a picture
        // 1600 wide.
        int x = static_cast<int>((world.x - cam.centre.x + halfWidth) / (2 * halfWidth) * image.width);
        // Rows count downwards while world y grows upwards, hence the subtraction from the top
        // edge.
        int y = static_cast<int>((cam.centre.y + cam.halfHeight - world.y) / (2 * cam.halfHeight) * image.height);
        // A point exactly on the right edge gives x equal to the width, one past the last column.
        // Points outside the view read the nearest border pixel.
        return image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }

    // Every point from a limb's top to its end, through the joint, shows the character, not the background.
    void ExpectWholeLimbs(const engine::Image& image, Node& c, const std::string& who) {
        // Read from the shot rather than taken from SHEET, so it compares exactly with the other
        // pixels. The spot five units above the centre must stay empty.
        auto background = Under(image, {graphics->camera.centre.x, graphics->camera.centre.y + 5.0f});
        for (std::string side : {"Left", "Right"}) {
            Node* upperArm = c.Find("Model/Body/" + side + "Hand/UpperArm");
            Node* upperLeg = c.Find("Model/Body/" + side + "Leg/UpperLeg");
            // Shoulder, elbow, hand, then hip, knee and a point 0.3 below the knee. TransformPoint
            // carries that last one along with the leg's turn.
            std::vector<glm::vec2> chain{upperArm->Position(),
                                         upperArm->Find("LowerArm")->Position(),
                                         upperArm->Find("LowerArm/TakePoint")->Position(),
                                         upperLeg->Position(),
                                         upperLeg->Find("LowerLeg")->Position(),
                                         upperLeg->Find("LowerLeg")->TransformPoint({0.0f, -0.3f})};
            // Link 2 is left out because it would run from the hand to the hip, across open
            // background. The steps run from about 0.1 to 0.9 of each link, leaving out its very
            // ends.
            for (size_t link : {0u, 1u, 3u, 4u})
                for (float t = 0.1f; t < 0.95f; t += 0.05f) {
                    glm::vec2 p = glm::mix(chain[link], chain[link + 1], t);
                    EXPECT_NE(Under(image, p), background) << who << " " << side << " limb " << link << " at " << t;
                }
        }
    }

    // Declared first, so it is built before the models and destroyed after them.
    GameApp app{test_support::HeadlessGame()};
    engine::Graphics* graphics = nullptr;
    std::shared_ptr<engine::ModelResource> characterModel, babyModel, templateModel;
};

// Every character standing, holding, sitting and lying, with the faces of each state, in groups of six to a sheet.
TEST_F(CastSheet, EveryCharacterStandsSitsAndLiesWithoutAGapAtAJoint) {
    auto cast = Records(Script::CHARACTER);
    // Fatal, because the loop below reads whole groups of six.
    ASSERT_EQ(cast.size(), 24u);
    const Look faces[] = {Look::Normal, Look::Happy, Look::Blink, Look::Eat, Look::Ill, Look::Normal};
    constexpr int PER_SHEET = 6;
    constexpr float STEP = 3.0f, FIRST = 1.5f;
    for (size_t group = 0; group * PER_SHEET < cast.size(); ++group) {
        // Sheets lie 40 units apart, far more than the roughly 18 that a group spans, so no group
        // shows up in another's picture.
        float left = static_cast<float>(group) * 40.0f;
        std::vector<std::pair<Node*, std::string>> standing;
        for (int i = 0; i < PER_SHEET; ++i) {
            const ItemData& r = *cast[group * PER_SHEET + i];
            float x = left + FIRST + static_cast<float>(i) * STEP;
            Node* stand = Place(r, {x, 6.6f}, i % 2 ? Pose::Take : Pose::Stand, faces[i]);
            standing.emplace_back(stand, r.id);
            // Shifted by three, so the sitting figure has another face than the standing one:
            // column 0 stands with Normal and sits with Eat.
            Place(r, {x, 2.9f}, Pose::Sit, faces[(i + 3) % PER_SHEET]);
            // Lying turns the character about its feet, so they are moved by half its height plus
            // 0.1, or 1.55 units, to keep the body near the middle of its column.
            Place(r, {x + CHARACTER_HEIGHT / 2 + 0.1f, 1.05f}, Pose::LieLeft, Look::Sleep);
        }
        engine::Image image = Shoot(left, 0.0f, "cast_poses_" + std::to_string(group + 1) + ".png");
        ASSERT_FALSE(image.Empty());
        // Only the upper row is sampled; sitting and lying figures are there for the eye.
        for (auto& [node, id] : standing) ExpectWholeLimbs(image, *node, id);
    }
}

// A few of the cast in the drawing guide's ward: one asleep on the bed, one sitting on its end, two standing by.
TEST_F(CastSheet, TheCastStandsSitsAndSleepsInTheWard) {
    auto& resources = engine::Resources::Get();
    auto room = resources.Load<engine::ModelResource>("prefabs/map/room");
    auto bed = resources.Load<engine::ModelResource>("prefabs/model/bed");
    ASSERT_TRUE(room && bed);
    // The depth of 5 keeps the room behind the bed and the cast, which stay near 0.
    room->Instantiate(nullptr)->SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    Node* ward = bed->Instantiate(nullptr);
    ward->SetPosition(glm::vec3(4.6f, 0.9f, 0.0f));
    auto cast = Records(Script::CHARACTER);
    // Read after the bed is moved, since Position gives the point in the world.
    glm::vec2 liePoint = ward->Find("Model/LiePoint")->Position();
    // The cast is set apart by 0.001, a hundred of the dresser's depth steps, while no table entry
    // exceeds 14. The parts of one character therefore do not mix with those of the next.
    Place(*cast[23], liePoint, Pose::LieLeft, Look::Sleep)->SetLocalZ(-0.001);
    const auto* surface = ward->Find("Model/Platform/Area")->GetComponent<engine::Collider>();
    ASSERT_NE(surface, nullptr);
    // The top edge of the platform's collider: the bed's height plus the collider's offset and
    // half its size.
    glm::vec2 seat = {7.4f, ward->Position().y + surface->offset.y + surface->size.y / 2};
    // Feet go HIPS below the seat so that the hips rest on it: a seat at 1.5 puts them at 0.648.
    Place(*cast[18], seat - glm::vec2(0.0f, HIPS), Pose::Sit, Look::Happy)->SetLocalZ(-0.002);
    Place(*cast[0], {1.6f, 0.5f}, Pose::Take, Look::Normal)->SetLocalZ(-0.003);
    Place(*cast[3], {10.0f, 0.6f}, Pose::Stand, Look::Happy)->SetLocalZ(-0.003);
    Place(*cast[19], {12.2f, 0.4f}, Pose::Take, Look::Eat)->SetLocalZ(-0.004);
    engine::Image image = Shoot(0.0f, 0.0f, "cast_ward.png");
    ASSERT_FALSE(image.Empty());
}

// Every hair style, head and face part on one sheet, each on the same child, to tell them apart side by side.
TEST_F(CastSheet, EveryLookShowsOnTheSameChild) {
    const ItemData base = *Records(Script::CHARACTER).front();
    const Color32 hairColours[] = {
        {0x4a, 0x35, 0x30, 255}, {0xf2, 0xc2, 0x5b, 255}, {0xe0, 0x7a, 0x3c, 255}, {0xc9, 0xcc, 0xd6, 255}};
    for (int hair = 1; hair <= 16; ++hair) {
        ItemData look = base;
        look.hairId = hair;
        // The colours repeat every four styles: style 1 takes entry 1, style 4 entry 0.
        look.hairColor = hairColours[hair % 4];
        // Eight to a row: style 8 stands at 1.0 + 7 * 2.2 = 16.4, and style 9 returns to 1.0 in
        // the lower row.
        float x = 1.0f + static_cast<float>((hair - 1) % 8) * 2.2f;
        Place(look, {x, hair <= 8 ? 6.9f : 3.7f}, Pose::Stand, Look::Normal);
    }
    for (int part = 1; part <= 6; ++part) {
        ItemData look = base;
        // Heads run 1, 2, 3, 1, 2, 3 over the six parts.
        look.headId = 1 + (part - 1) % 3;
        look.hairId = 15;
        // One number sets all five face parts, so each of their folders needs looks 1 to 6, or
        // Place reports the missing path.
        look.eyeId = look.browId = look.noseId = look.mouthId = look.featureId = part;
        Place(look, {1.0f + static_cast<float>(part - 1) * 3.0f, 0.4f}, Pose::Stand, Look::Normal);
    }
    engine::Image image = Shoot(0.0f, 0.0f, "cast_looks.png");
    ASSERT_FALSE(image.Empty());
}

// Each tops, pants, shoes and hat worn once, the glasses on faces, the babies in their garments, and a character's
// height with its hair.
TEST_F(CastSheet, EveryGarmentIsWornOnceOnASheet) {
    auto cast = Records(Script::CHARACTER);
    std::vector<int> tops, pants, shoes;
    std::vector<std::string> hats, faces;
    // The first conditional picks the list and the second the matching id, so both must test
    // topsId alike.
    for (const auto& g : Records(Script::CLOTHING))
        (g->topsId ? tops : pants).push_back(g->topsId ? g->topsId : g->pantsId);
    for (const auto& g : Records(Script::SHOES)) shoes.push_back(g->shoesId);
    for (const auto& r : Records(WORN_THING)) {
        if (r->canPutHead) hats.push_back(r->id);
        if (r->canPutFace) faces.push_back(r->id);
    }
    constexpr int PER_ROW = 12;
    for (size_t i = 0; i < tops.size(); ++i) {
        // A copy, as the record is shared. The remainders here and below let shorter lists repeat:
        // 12 pants under 24 tops are each worn twice.
        ItemData look = *cast[i % cast.size()];
        look.topsId = tops[i];
        look.pantsId = pants[i % pants.size()];
        look.shoesId = shoes[i % shoes.size()];
        // Id 0 makes the template's pants and shoes optional in Dress, so bare entries are not
        // reported as missing.
        if (look.topsId == 75 || look.topsId == 76) look.pantsId = look.shoesId = 0;  // a one-piece takes their place
        int row = static_cast<int>(i) / PER_ROW, column = static_cast<int>(i) % PER_ROW;
        // Garment 17 falls in row 1, column 5: x is 0.8 + 5 * 1.5 = 8.3 and y is 6.0 - 5.0 = 1.0.
        // Column 5 is also one of those that sit.
        Node* c = Place(look, {0.8f + static_cast<float>(column) * 1.5f, 6.0f - static_cast<float>(row) * 5.0f},
                        column % 3 == 2 ? Pose::Sit : Pose::Stand, Look::Normal);
        // Hats go first and face things follow: with 16 hats, character 16 wears the first face
        // thing. Once both lists run out, the rest go without.
        if (i < hats.size())
            Wear(*c, hats[i]);
        else if (i - hats.size() < faces.size())
            Wear(*c, faces[i - hats.size()]);
    }
    engine::Image image = Shoot(0.0f, 0.0f, "cast_wardrobe.png");
    ASSERT_FALSE(image.Empty());
}

// Everything the wardrobe holds as it lies about: folded tops, pants and baby garments, pairs of shoes, hats, glasses
// and the rest, and the babies wearing each of their garments.
TEST_F(CastSheet, TheWardrobeLiesFoldedAndTheBabiesWearTheirGarments) {
    const Node& parts = *templateModel->Template();
    float x = 0.5f;
    // Captures x by reference and moves it on after each item, so callers only reset it to begin a
    // row. A failed assertion leaves the lambda, not the test.
    auto lay = [&](const ItemData& r, float y, float step) {
        auto model = engine::Resources::Get().Load<engine::ModelResource>("prefabs/model/" + r.model);
        ASSERT_TRUE(model) << r.model;
        Node* item = model->Instantiate(nullptr);
        item->SetPosition(glm::vec3(x, y, 0.0f));
        x += step;
        if (Node* icon = item->Find("Model/Icon")) {
            // Pants are clothing with topsId 0 and use pantsId; tops and baby garments use topsId.
            int id = r.scriptType == Script::CLOTHING && r.topsId == 0 ? r.pantsId : r.topsId;
            auto sprite = icon->GetComponent<engine::SpriteList>()->Find(std::to_string(id));
            ASSERT_TRUE(sprite) << r.id << " has no folded picture";
            icon->GetComponent<engine::SpriteRenderer>()->sprite = sprite;
            icon->SetLocalPosition(glm::vec2(0.0f, sprite->size.y / 2));  // the folded garment stands on the origin
        }
        for (const char* side : {"Left", "Right"}) {
            // Only models with a "Left" or "Right" node under the body get past this, so other
            // items skip the shoe step.
            Node* shoe = item->Find(std::string("Model/Body/") + side + "/Sprite");
            if (!shoe) continue;
            // The pair borrows its sprites and places from the character template, where the worn
            // shoes are drawn.
            const Node* drawn = parts.Find(std::string("Model/Body/") + side + "Leg/UpperLeg/LowerLeg/Shoe/" +
                                           std::to_string(r.shoesId));
            ASSERT_TRUE(drawn) << r.id;
            shoe->AddComponent<engine::SpriteRenderer>()->sprite =
                drawn->GetComponent<engine::SpriteRenderer>()->sprite;
            shoe->SetLocalPosition(drawn->LocalPosition());
        }
    };
    for (const auto& g : Records(Script::CLOTHING))
        if (g->topsId) lay(*g, 9.0f, 0.74f);
    x = 0.5f;
    for (const auto& g : Records(Script::CLOTHING))
        if (!g->topsId) lay(*g, 7.9f, 0.74f);
    // Continues the row of pants, as x is not reset: after 12 pants it stands at 0.5 + 12 * 0.74 =
    // 9.38.
    for (const auto& g : Records(Script::BABY_CLOTHING)) lay(*g, 7.9f, 0.74f);
    x = 0.6f;
    for (const auto& g : Records(Script::SHOES)) lay(*g, 6.7f, 1.1f);
    for (const auto& r : Records(WORN_THING))
        if (r->canPutFace || r->canPutBody) lay(*r, 6.9f, 1.1f);
    x = 1.0f;
    int hats = 0;
    for (const auto& r : Records(WORN_THING))
        if (r->canPutHead) {
            // The test reads the count before it rises, so the ninth hat resets x; the count is
            // then 9, which sends that hat and the later ones to the lower row.
            if (hats++ == 8) x = 1.0f;
            lay(*r, hats <= 8 ? 4.3f : 2.5f, 2.2f);
        }
    const auto babies = Records(Script::BABY);
    const auto garments = Records(Script::BABY_CLOTHING);
    for (size_t i = 0; i < garments.size(); ++i) {
        // With six garments and four babies, the fifth garment goes to the first baby again.
        ItemData r = *babies[i % babies.size()];
        r.topsId = garments[i]->topsId;
        Node* baby = babyModel->Instantiate(nullptr);
        // A fresh string for each baby, since DressBaby adds to it without clearing it.
        std::string missing;
        test_support::DressBaby(*baby, parts, r, missing);
        EXPECT_TRUE(missing.empty()) << r.id << " misses" << missing;
        baby->SetPosition(glm::vec3(1.2f + static_cast<float>(i) * 2.0f, 0.15f, 0.0f));
    }
    engine::Image image = Shoot(0.0f, 0.0f, "cast_garments.png");
    ASSERT_FALSE(image.Empty());
}
