#include "framework/game_scene.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/resources/model_resource.h"
#include "framework/animation/sprite_list_behaviours.h"
#include "framework/client/client.h"

void GameScene::Register(engine::Engine& engine, std::function<ClientStartup()> startup) {
    engine::AddNodeBuilder(&AddSpriteListBehaviours);
    engine.RegisterScene(NAME, [startup = std::move(startup)] { Build(startup()); });
}

void GameScene::Build(const ClientStartup& startup) {
    engine::Node::Create(MAIN_CAMERA);
    engine::Node* canvas = engine::Node::Create(CANVAS);
    engine::Node::Create(UI_CAMERA, canvas);
    engine::Node::Create(UI_LAYER, canvas);
    engine::Node::Create(EVENT_SYSTEM);
    engine::Node::Create(CLIENT)->AddComponent<Client>(startup);
}
