/*
 * Finds or builds the host's shared canvas by name, and places copies of baked drawings under a
 * given parent.
 */
#include "host/host_canvas.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_canvas.h"
#include "framework/consts/layer_const.h"

engine::Node* HostCanvas::Get() {
    // A canvas queued for destruction can still be found by name; a panel put on it would vanish
    // with it, so a new one is made.
    if (engine::Node* found = engine::Node::FindInScene(NAME); found && !found->IsDestroyQueued()) return found;
    engine::Node* canvas = engine::Node::Create(NAME);
    canvas->SetLayer(LayerConst::UI);
    canvas->AddComponent<engine::UICanvas>()->sortOrder = SORT_ORDER;
    canvas->KeepAcrossScenes();
    return canvas;
}

engine::Node* HostCanvas::Copy(std::string_view path, engine::Node* parent) {
    auto drawing = engine::Resources::Get().Load<engine::ModelResource>(path);
    if (!drawing || !drawing->Template()) {
        engine::Log::Error("{} is not a baked drawing", path);
        return nullptr;
    }
    return drawing->Instantiate(parent);
}
