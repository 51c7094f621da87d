/*
 * Lets either half of a pair slide sideways until its x meets its partner's. The SLIDES table
 * drives it all: it names the tile and its partner, and gives the slide range and pair number.
 * TouchDown copies the chosen row into the selection, TouchMove works from that copy, and a
 * finished pair can no longer be selected.
 */
#include "operation/game5_component.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"

void Game5Component::OnCreate() {
    FindBackButton();
    for (size_t i = 0; i < SLIDES.size(); ++i) {
        engine::Node* tile = Part(SLIDES[i].name);
        tiles[i].Reset(tile);
        if (!tile) continue;
        float x = engine::Random::Range(SLIDES[i].minX, SLIDES[i].maxX);
        // Only x is random; the height stays as laid out, because sliding cannot correct it.
        tile->SetLocalPosition(glm::vec2(x, tile->LocalPosition().y));
    }
}

void Game5Component::ClearSelect() {
    selectTile.Reset();
    targetTile.Reset();
    selectPair = 0;
}

void Game5Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    ClearSelect();
    lastTouchPoint = touch.curPos;
    if (!hit || IsBackButton(hit)) return;
    for (size_t i = 0; i < SLIDES.size(); ++i) {
        if (tiles[i] != hit->GetNode() || IsPairComplete(SLIDES[i].pair)) continue;
        selectTile = tiles[i];
        targetTile.Reset(Part(SLIDES[i].partner));
        minX = SLIDES[i].minX;
        maxX = SLIDES[i].maxX;
        selectPair = SLIDES[i].pair;
        // Without a partner there is nothing to line up with, so the selection is dropped whole.
        if (!targetTile) ClearSelect();
        return;
    }
}

void Game5Component::TouchMove(TouchEventData& touch) {
    engine::Node* tile = selectTile.Get();
    engine::Node* partner = targetTile.Get();
    if (tile && partner) {
        float change =
            GetNode()->InverseTransformPoint(touch.curPos).x - GetNode()->InverseTransformPoint(lastTouchPoint).x;
        glm::vec3 at = tile->LocalPosition();
        float newX = std::clamp(at.x + change, minX, maxX);
        float partnerX = partner->LocalPosition().x;
        // The partner is measured where it stands now, since it may have been slid too. With it at
        // 0.5, a tile reaching 0.42 is 0.08 away and jumps to 0.5.
        if (std::abs(newX - partnerX) < SNAP_DISTANCE) {
            tile->SetLocalPosition(glm::vec2(partnerX, at.y));
            AudioManager::Instance().PlaySound(AudioConst::EMBED);
            (selectPair == 1 ? tile1Complete : tile2Complete) = true;
            // Indices 1 and 3 are the B tiles in SLIDES. The sparkle is offset from B whichever
            // half was moved, with the dragged tile as the fallback.
            engine::Node* b = tiles[selectPair == 1 ? 1 : 3].Get();
            ShowFinished((b ? b->Position() : tile->Position()) + (selectPair == 1 ? PAIR_1_SPARKLE : PAIR_2_SPARKLE));
            // Both halves are switched off, as the partner could otherwise still catch touches.
            for (engine::Node* half : {tile, partner})
                if (auto* collider = half->GetComponent<engine::Collider>()) collider->SetEnabled(false);
            ClearSelect();
        } else {
            tile->SetLocalPosition(glm::vec2(newX, at.y));
        }
    }
    lastTouchPoint = touch.curPos;
}

void Game5Component::TouchUp(TouchEventData&) {
    ClearSelect();
}
