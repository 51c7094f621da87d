/*
 * Scatters tiles within bounds and lets them be dragged one at a time until they snap onto their
 * boxes. TouchDown picks the tile and finds its box by name, TouchMove drags or snaps it, and
 * TouchUp lets go. Finished tiles are kept in completeTiles, which bars them from being picked
 * again. Game8Component changes nothing but the bounds.
 */
#include "operation/game4_component.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"

namespace {

constexpr const char* TILE = "Tile";
constexpr const char* BOX = "Box";

bool IsTileName(const std::string& name) {
    return name.find(TILE) != std::string::npos;
}

}  // namespace

void Game4Component::OnCreate() {
    // Must come before the loop, which scatters within the bounds that an override of Init may
    // replace.
    Init();
    FindBackButton();
    for (engine::Node* child : GetNode()->Children()) {
        // The length limit keeps the boxes out: "Tile1" has five letters and is scattered, while
        // "Tile1Box" has eight and stays put.
        if (!IsTileName(child->Name()) || child->Name().size() > MAX_TILE_NAME) continue;
        float x = engine::Random::Range(MIN_X, MAX_X);
        float y = engine::Random::Range(MIN_Y, MAX_Y);
        child->SetLocalPosition(glm::vec2(x, y));
        ++tileCount;
    }
}

bool Game4Component::IsComplete(const engine::Node* tile) const {
    return std::any_of(completeTiles.begin(), completeTiles.end(),
                       [tile](const engine::Handle<engine::Node>& done) { return done == tile; });
}

void Game4Component::ClearTouch() {
    touchTile.Reset();
    targetTileBox.Reset();
}

void Game4Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    ClearTouch();
    lastTouchPoint = touch.curPos;
    if (!hit || IsBackButton(hit)) return;
    engine::Node* tile = hit->GetNode();
    if (!IsTileName(tile->Name()) || IsComplete(tile)) return;
    // A tile without a matching box is not picked up, so touchTile and targetTileBox are set
    // together.
    if (engine::Node* box = GetNode()->Find(tile->Name() + BOX)) {
        targetTileBox.Reset(box);
        touchTile.Reset(tile);
    }
}

void Game4Component::TouchMove(TouchEventData& touch) {
    engine::Node* tile = touchTile.Get();
    engine::Node* box = targetTileBox.Get();
    if (tile && box) {
        glm::vec2 change =
            GetNode()->InverseTransformPoint(touch.curPos) - GetNode()->InverseTransformPoint(lastTouchPoint);
        glm::vec3 at = tile->LocalPosition();
        float newX = std::clamp(at.x + change.x, MIN_X, MAX_X);
        float newY = std::clamp(at.y + change.y, MIN_Y, MAX_Y);
        glm::vec3 home = box->LocalPosition();
        // Both axes must be close. With the box at (0.5, 1.0), a tile at (0.45, 1.08) snaps, but
        // at (0.45, 1.12) it does not.
        if (std::abs(newX - home.x) < SNAP_DISTANCE && std::abs(newY - home.y) < SNAP_DISTANCE) {
            tile->SetLocalPosition(glm::vec2(home));
            AudioManager::Instance().PlaySound(AudioConst::EMBED);
            ShowFinished(tile->Position());
            completeTiles.emplace_back(tile);
            // With its collider off, a placed tile no longer catches touches meant for a tile
            // beneath it.
            if (auto* collider = tile->GetComponent<engine::Collider>()) collider->SetEnabled(false);
            ClearTouch();
        } else {
            tile->SetLocalPosition(glm::vec2(newX, newY));
        }
    }
    // Kept current on every move, so the next change covers just the travel since this event.
    lastTouchPoint = touch.curPos;
}

void Game4Component::TouchUp(TouchEventData&) {
    // The tile stays where it was let go; the next touch starts afresh.
    ClearTouch();
}

void Game8Component::Init() {
    // These are members and not constants, so the scatter and drag code of the base class picks up
    // the new values.
    MIN_X = -2.2f;
    MAX_X = 2.1f;
    MIN_Y = -1.82f;
    MAX_Y = 2.59f;
}
