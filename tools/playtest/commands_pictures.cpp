// Pictures larger than a screen: a whole place (`panorama`) and models side by side with their colliders (`sheet`).
#include <cmath>

#include "app/game_app.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "framework/camera/camera_manager.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr float SCREEN_HEIGHT = 10.24f;  // world units
constexpr const char* MODEL_FOLDER = "prefabs/model/";
constexpr glm::vec2 SHEET_CELL{6.0f, 6.5f};  // world units a model gets on a sheet, its name included
constexpr int SHEET_COLUMNS = 8;
constexpr glm::vec2 SHEET_ORIGIN{0.0f, -400.0f};  // far below every place, so that nothing of it shows
constexpr float LABEL_PIXELS = 26.0f;
constexpr float SHEET_PIXELS_PER_UNIT = 60.0f;
constexpr double OVERLAY_Z = -5.5;  // in front of every model, still in front of the camera
const engine::Color COLLIDER_COLOUR{0.1f, 0.6f, 0.2f, 1.0f};
const engine::Color TRIGGER_COLOUR{0.9f, 0.4f, 0.1f, 1.0f};
const engine::Color ANCHOR_COLOUR{0.2f, 0.3f, 0.9f, 1.0f};

// Answers a reference, so callers need no null check: without graphics the command ends here with
// an error.
engine::Graphics& GraphicsOf(Driver& d) {
    engine::Graphics* graphics = d.App().GetGraphics();
    if (!graphics) throw CommandError("nothing can be drawn here");
    return *graphics;
}

// The empty image is tested first, so that a failed drawing is reported apart from a file that
// could not be written.
void Save(const engine::Image& image, const std::string& file) {
    if (image.Empty()) throw CommandError("nothing could be drawn");
    if (!engine::SavePng(image, file)) throw CommandError("could not write " + file);
}

json Panorama(Driver& d, const Args& args) {
    if (args.empty()) throw CommandError("usage: panorama FILE");
    CameraManager& camera = CameraManager::Instance();
    // The picture runs from x = 0 and is never narrower than twice WSize: MaxX 30 with WSize 9
    // gives 39 units, while MaxX 5 gives 18 and not 14.
    float width = std::max(camera.MaxX() + camera.WSize(), 2.0f * camera.WSize());
    engine::Image image = GraphicsOf(d).Panorama({0.0f, 0.0f}, {width, SCREEN_HEIGHT});
    Save(image, args[0]);
    return {{"file", args[0]}, {"width", image.width}, {"height", image.height}};
}

// Takes the corners in world units as they are now, so the model must already stand in its cell
// when this is called.
void Outline(engine::DrawList& list, const engine::Collider& box) {
    auto corners = box.WorldCorners();
    engine::LineStyle style;
    style.width = 0.04f;
    style.color = box.isTrigger ? TRIGGER_COLOUR : COLLIDER_COLOUR;
    style.z = OVERLAY_Z;
    list.AddOutline(corners, style);
}

// A cross of two lines, each 0.24 units long, with its middle on the point.
void Anchor(engine::DrawList& list, glm::vec2 at) {
    engine::LineStyle style;
    style.width = 0.04f;
    style.color = ANCHOR_COLOUR;
    style.z = OVERLAY_Z;
    const glm::vec2 across[2] = {at - glm::vec2(0.12f, 0.0f), at + glm::vec2(0.12f, 0.0f)};
    const glm::vec2 down[2] = {at - glm::vec2(0.0f, 0.12f), at + glm::vec2(0.0f, 0.12f)};
    list.AddLine(across, style);
    list.AddLine(down, style);
}

// Sets the name centred on the given x, with the given y as its bottom edge. Nothing is added when
// the text renders to no texture.
void Label(engine::Graphics& graphics, const std::string& name, glm::vec2 bottomCentre) {
    engine::TextStyle style;
    style.size = LABEL_PIXELS;
    style.color = engine::WHITE;  // on the sheet's dark ground
    engine::TextPicture text = graphics.Text().Render(name, style);
    if (!text.texture) return;
    // A hundred text pixels make one world unit, so a name 260 pixels wide takes 2.6 units and
    // begins 1.3 left of the centre.
    glm::vec2 size = text.size / 100.0f;
    engine::Quad quad;
    quad.corners = engine::Quad::WorldRect(bottomCentre - glm::vec2(size.x * 0.5f, 0.0f), size);
    quad.texture = text.texture.get();
    quad.z = OVERLAY_Z;
    quad.lit = false;
    graphics.Overlay().Add(quad);
}

/// Everything below a node that a kind looks up by name: points, anchors and the like.
void MarkAnchors(engine::DrawList& list, engine::Node& node) {
    // "Point" may stand anywhere in the name, but "DragEfc" must be the whole of it. The node
    // passed in is tested too, before its children.
    const std::string& name = node.Name();
    if (name.find("Point") != std::string::npos || name == "DragEfc") Anchor(list, glm::vec2(node.Position()));
    for (engine::Node* child : node.Children()) MarkAnchors(list, *child);
}

// Sets a copy of each model that loads in a grid under one temporary node, adds names, collider
// outlines and anchor crosses to the overlay, then takes the whole grid as one picture.
json Sheet(Driver& d, const Args& args) {
    if (args.empty()) throw CommandError("usage: sheet FILE [PREFIX]");
    std::string prefix = args.size() > 1 ? args[1] : std::string();
    engine::Graphics& graphics = GraphicsOf(d);
    auto& resources = engine::Resources::Get();
    std::vector<std::string> paths = resources.PathsUnder(std::string(MODEL_FOLDER) + prefix);
    if (paths.empty()) throw CommandError("no models begin with " + prefix);
    engine::Node* holder = engine::Node::Create("Sheet");
    // Rounds up, so that a last row that is not full still counts: 16 models make 2 rows and 17
    // make 3.
    int rows = static_cast<int>((paths.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    // Fewer models than columns narrow the sheet: 3 models take 18 by 6.5 units.
    glm::vec2 size{SHEET_CELL.x * std::min<int>(SHEET_COLUMNS, static_cast<int>(paths.size())), SHEET_CELL.y * rows};
    for (size_t i = 0; i < paths.size(); ++i) {
        auto model = resources.Load<engine::ModelResource>(paths[i]);
        // A model that does not load leaves its cell empty. Cells follow the index in the list, so
        // the others keep their places.
        if (!model) continue;
        int column = static_cast<int>(i % SHEET_COLUMNS);
        int row = static_cast<int>(i / SHEET_COLUMNS);
        // World y grows upwards, so the row is subtracted from the height to fill the sheet from
        // the top. With 2 rows the height is 13: feet stand 7.3 above the origin in row 0 and 0.8
        // in row 1, and in column 0 they are 3 units from the left.
        glm::vec2 foot =
            SHEET_ORIGIN + glm::vec2((column + 0.5f) * SHEET_CELL.x, size.y - (row + 1) * SHEET_CELL.y + 0.8f);
        engine::Node* copy = model->Instantiate(holder);
        copy->SetPosition(glm::vec3(foot.x, foot.y, 0.0f));
        // The name goes 0.6 below the foot, which leaves 0.2 to the cell's lower edge. The folder
        // common to all the models is cut from it.
        Label(graphics, paths[i].substr(std::string(MODEL_FOLDER).size()), foot - glm::vec2(0.0f, 0.6f));
        std::vector<engine::Collider*> boxes;
        copy->GetComponentsInChildren(boxes);
        for (auto* box : boxes) Outline(graphics.Overlay(), *box);
        MarkAnchors(graphics.Overlay(), *copy);
    }
    engine::Image image = graphics.Panorama(SHEET_ORIGIN, size, SHEET_PIXELS_PER_UNIT);
    // The copies must live until the picture is taken, and must go before Save, which can throw
    // and would then leave them in the scene.
    holder->DestroyImmediate();
    Save(image, args[0]);
    return {{"file", args[0]}, {"models", paths.size()}, {"width", image.width}, {"height", image.height}};
}

}  // namespace

void RegisterPictureCommands() {
    Driver::Register("panorama", Panorama);
    Driver::Register("sheet", Sheet);
}

}  // namespace playtest
