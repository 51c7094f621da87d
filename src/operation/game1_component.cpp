/*
 * Places germ clones in randomly drawn boxes at creation and starts a germ's vanishing animation
 * when it is tapped. The clones carry a GermObject that links back to this component and to the
 * box it sits in.
 */
#include "operation/game1_component.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"
#include "operation/germ_object.h"

void Game1Component::OnCreate() {
    FindBackButton();
    std::vector<engine::Node*> boxes;
    // Searching backwards from position 0 can match nowhere but at the start, which makes this a
    // prefix test.
    for (engine::Node* child : GetNode()->Children())
        if (child->Name().rfind(BOX_PREFIX, 0) == 0) boxes.push_back(child);
    engine::Node* demo = Part(GERM_TEMPLATE);
    if (!demo) return;
    int count = engine::Random::Int(MIN_GERMS, MAX_GERMS);
    // A drawn box leaves the list, so no box gets two germs; with 3 boxes and a count of 5, the
    // loop ends after 3.
    for (int i = 0; i < count && !boxes.empty(); ++i) {
        size_t pick = static_cast<size_t>(engine::Random::Int(0, static_cast<int>(boxes.size()) - 1));
        engine::Node* box = boxes[pick];
        boxes.erase(boxes.begin() + static_cast<long>(pick));
        engine::Node* germ = demo->Clone(box);
        germ->SetLocalPosition(glm::vec3(engine::Random::Range(-GERM_X_RANGE, GERM_X_RANGE), GERM_Y, 0.0f));
        auto* object = germ->AddComponent<GermObject>();
        object->clr.Reset(this);
        object->box.Reset(box);
        germ->SetActive(true);
    }
}

void Game1Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    if (!hit || IsBackButton(hit)) return;
    auto* germ = hit->GetNode()->GetComponent<GermObject>();
    // A germ already animating ignores further taps, so neither animation nor sound starts again.
    if (!germ || germ->IsPlayAnim()) return;
    germ->clr.Reset(this);
    germ->PlayDestoryAnim();
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}
