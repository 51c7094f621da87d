/*
 * Registers the scene under its name and, whenever it is built, creates its nodes in a fixed
 * order, with the canvas before its two children.
 */
#include "framework/game_scene.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/resources/model_resource.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/animation/sprite_list_behaviours.h"
#include "framework/client/client.h"
#include "framework/consts/layer_const.h"

void GameScene::Register(engine::Engine& engine, std::function<ClientStartup()> startup) {
    engine::AddNodeBuilder(&AddSpriteListBehaviours);
    // The builder owns the startup function and calls it anew for every build.
    engine.RegisterScene(NAME, [startup = std::move(startup)] { Build(startup()); });
}

void GameScene::Build(const ClientStartup& startup) {
    engine::Node::Create(MAIN_CAMERA);
    engine::Node* canvas = engine::Node::Create(CANVAS);
    canvas->SetLayer(LayerConst::UI);
    canvas->AddComponent<engine::UICanvas>();
    engine::Node::Create(UI_CAMERA, canvas);
    engine::Node* layer = engine::Node::Create(UI_LAYER, canvas);
    layer->AddComponent<engine::UIRect>()->Stretch();
    engine::Node::Create(EVENT_SYSTEM);
    // Created last, so the camera, canvas and layer nodes exist by the time the Client component
    // is added.
    engine::Node::Create(CLIENT)->AddComponent<Client>(startup);
}
