/*
 * Registers a builder under the scene's name; when run, it makes a canvas, puts the notice on it
 * and hands the canvas to Health.
 */
#include "host/start_scene.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/ui_canvas.h"
#include "framework/consts/layer_const.h"
#include "host/health.h"
#include "host/host_canvas.h"

void StartScene::Register(engine::Engine& engine) {
    engine.RegisterScene(NAME, [] { Build(); });
}

void StartScene::Build() {
    engine::Node* canvas = engine::Node::Create(CANVAS);
    canvas->SetLayer(LayerConst::UI);
    canvas->AddComponent<engine::UICanvas>();
    engine::Node* notice = HostCanvas::Copy(NOTICE_PATH, canvas);
    // A bare node replaces a missing drawing, so Health is added either way.
    if (!notice) notice = engine::Node::Create("startnotice", canvas);
    notice->AddComponent<Health>(canvas);
}
