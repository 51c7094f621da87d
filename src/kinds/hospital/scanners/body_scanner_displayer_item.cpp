/*
 * Runs the two panels of the screen from one animation state. SetDisplayerType stops whatever is
 * playing and picks the panel; PlayGame1Anim and PlayGame2Anim then start a pill or a marker on
 * it. The pill is advanced stage by stage in LateTick, while each marker is moved by its own
 * MoveAnimAObject component. Panels and parts are held by handles that may be empty, so a model
 * lacking some of them still works with the rest.
 */
#include "kinds/hospital/scanners/body_scanner_displayer_item.h"

#include <algorithm>
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/behaviours/move_anim_a_object.h"
#include "framework/consts/item_script_type_const.h"
#include "items/parts/partner_item.h"
#include "kinds/hospital/scanners/body_scanner_item.h"

namespace {

// The gut's bends in the panel's local units, from the mouth end to the bottom.
constexpr std::array<glm::vec2, 11> GUT_PATH{{{-0.487f, 0.895f},
                                              {0.894f, 0.895f},
                                              {0.894f, 0.433f},
                                              {-0.904f, 0.433f},
                                              {-0.904f, 0.012f},
                                              {0.867f, 0.012f},
                                              {0.867f, -0.45f},
                                              {-0.897f, -0.45f},
                                              {-0.897f, -0.932f},
                                              {0.54f, -0.932f},
                                              {0.54f, -1.128f}}};

}  // namespace

void BodyScannerDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    engine::Node* screen = model ? model->Find("Displayer") : nullptr;
    game1.Reset(screen ? screen->Find("Game1") : nullptr);
    game2.Reset(screen ? screen->Find("Game2") : nullptr);
    for (engine::Node* panel : {game1.Get(), game2.Get()})
        if (panel) panel->SetLocalZ(PANEL_Z);
    if (game1) {
        waterSprite.Find(game1.Get());
        waterLine.Reset(game1->Find("WaterLine"));
        engine::Node* pillNode = game1->Find("Pill");
        pill.Reset(pillNode ? pillNode->GetComponent<engine::SpriteRenderer>() : nullptr);
        pillEfc.Reset(game1->Find("PillEfc"));
    }
    // Whichever of the two is built first, the screen starts from the scanner as it stands.
    PartnerItem scanner;
    scanner.ByScriptType(ItemScriptTypeConst::BODY_SCANNER);
    // Comes last because the scanner answers by calling SetDisplayerType, which needs the panels,
    // pill and water bound above.
    if (auto* found = scanner.As<BodyScannerItem>())
        found->CheckScannerState();
    else
        SetDisplayerType(DARK);
}

void BodyScannerDisplayerItem::SetDisplayerType(int type) {
    // Also sets the animation to Static, so a pill in mid-dissolve stops when the screen changes
    // to the gut or goes dark. Its leftover look does not matter, as showing the tummy again
    // resets it.
    ResetGame2Anim();
    if (game1) game1->SetActive(type == TUMMY);
    if (game2) game2->SetActive(type == GUT);
    if (type == TUMMY) ResetGame1Anim();
}

// Alpha 0 is enough to hide the pill here; its turn, size and stage are set afresh by
// PlayGame1Anim.
void BodyScannerDisplayerItem::ResetGame1Anim() {
    SetFillAmount(1);
    pillAlpha = 0;
    ShowPill();
    game1Timer = 0;
    anim = Anim::Static;
    SetPillEffect(false);
}

void BodyScannerDisplayerItem::SetFillAmount(float val) {
    fillAmount = val;
    waterSprite.SetFill(val);
    if (waterLine) {
        glm::vec3 at = waterLine->LocalPosition();
        // The line follows the water's surface: a full tummy gives 1 * 1.5 - 1.04 = 0.46, a
        // half-full one -0.29 and an empty one -1.04.
        waterLine->SetLocalPosition(glm::vec3(at.x, val * WATER_LINE_SCALE + WATER_LINE_BASE, at.z));
    }
}

void BodyScannerDisplayerItem::ShowPill() {
    engine::SpriteRenderer* shown = pill.Get();
    if (!shown) return;
    shown->color.a = pillAlpha;
    shown->GetNode()->SetLocalRotation(pillRotate);
    shown->GetNode()->SetLocalScale(glm::vec2(pillScale));
}

void BodyScannerDisplayerItem::SetPillEffect(bool playing) {
    if (!pillEfc) return;
    pillEfc->SetActive(playing);
    SetEffectLoop(pillEfc.Get(), playing);
}

// Everything starts over, so a pill swallowed while another dissolves replaces it and the water is
// full again.
void BodyScannerDisplayerItem::PlayGame1Anim(engine::SpriteRenderer* spriteRender) {
    SetFillAmount(1);
    pillAlpha = 0;
    pillRotate = 0;
    pillScale = 1;
    game1Timer = 0;
    game1AnimStage = 0;
    anim = Anim::Game1;
    SetPillEffect(true);
    if (pill) pill->sprite = spriteRender ? spriteRender->sprite : nullptr;
    ShowPill();
}

void BodyScannerDisplayerItem::LateTick() {
    if (anim != Anim::Game1) return;
    float dt = engine::Time::Delta();
    game1Timer += dt;
    if (game1AnimStage == 0) {
        // At one unit of alpha a second the fade-in lasts a second; the cap keeps a long frame
        // from passing 1.
        pillAlpha = std::min(pillAlpha + dt, 1.0f);
        if (pillAlpha >= 1) {
            game1AnimStage = 1;
            game1Timer = 0;
        }
    } else if (game1AnimStage == 1) {
        pillRotate += PILL_SPIN * dt;
        // The size decides when this stage ends: from 1 at 0.25 a second it takes four seconds, in
        // which the pill makes four full turns and the water falls from 1 to about 0.5.
        pillScale -= PILL_SHRINK * dt;
        pillAlpha -= PILL_FADE * dt;
        SetFillAmount(fillAmount - WATER_SINK * dt);
        if (pillScale <= 0) {
            // The last frame can step below zero, and a negative scale would draw the pill
            // mirrored.
            pillScale = 0;
            pillAlpha = 0;
            // Stage 2 has no branch of its own, so the water stays where it sank until the next
            // pill or a reset.
            game1AnimStage = 2;
            game1Timer = 0;
            // The bubbles stop rising; the pill is gone.
            SetPillEffect(false);
        }
    }
    ShowPill();
}

void BodyScannerDisplayerItem::PlayGame2Anim() {
    engine::Node* copy = game2 ? game2->Find("Anim/Copy") : nullptr;
    if (!copy) return;
    // The template stays in place and each bite gets its own clone, so several markers can be on
    // the way together.
    engine::Node* marker = copy->Clone(copy->Parent());
    auto* move = marker->AddComponent<MoveAnimAObject>();
    move->SetPoints(std::vector<glm::vec2>(GUT_PATH.begin(), GUT_PATH.end()));
    animObjs.Prune();
    animObjs.Add(marker);
    // Switched on by hand, so the marker shows whether or not the template is active; its points
    // are set before it starts to move.
    marker->SetActive(true);
    move->PlayAnim();
    anim = Anim::Game2;
}

void BodyScannerDisplayerItem::ResetGame2Anim() {
    anim = Anim::Static;
    // The loop walks a snapshot, so destroying a marker cannot disturb the list being read.
    for (engine::Node* marker : animObjs.Snapshot()) marker->Destroy();
    animObjs.clear();
}
