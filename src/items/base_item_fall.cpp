// Motion after a drop: falls with small rebounds, moves onto an anchor, and bobbing in water with its water line.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <numbers>

#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/effect_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/path_const.h"
#include "framework/consts/z_axis_const.h"
#include "framework/effects/effect_manager.h"
#include "framework/effects/game_pool_manager.h"
#include "items/base_item.h"

namespace {

constexpr float HOP_SPEED = 3.0f;           // units per second, of the hop on the spot
constexpr float REBOUND_SHARE = 0.4f;       // of the landing speed that a rebound keeps
constexpr float MIN_REBOUND_HEIGHT = 0.2f;  // units fallen below which the item stays down
constexpr int MAX_REBOUNDS = 6;
constexpr float MAX_HOP_SECONDS = 0.5f;
constexpr float BOB_SPEED_DECAY = 0.5f;    // per second, down to one radian per second
constexpr float FLOAT_RANGE_SHARE = 0.1f;  // of the item's size
constexpr float FLOAT_DEPTH_SHARE = 0.4f;  // of its size below the landing point
constexpr float UNDER_WATER_DEPTH_SHARE = 1.1f;
constexpr float WATER_LINE_WIDTH_SHARE = 1.44f;
constexpr float WATER_FALL_SECONDS = 3.0f;

/// One axis of a fall: start + a t^2 / 2, stopping at the end. True once it has arrived.
bool FallAxis(float start, float end, float a, float t, float& out) {
    // With no acceleration the output is left as it came in; UpdateFreeFall fills it with the
    // item's present place, so a straight drop keeps its x.
    if (a == 0) return true;
    float v = start + a * t * t / 2;
    // From 5 to 2 with a = -10, t = 0.5 gives 3.75 and the fall goes on; t = 0.8 gives 1.8, past
    // the end, so 2 is used.
    if ((a > 0 && v >= end) || (a < 0 && v <= end)) {
        out = end;
        return true;
    }
    out = v;
    return false;
}

}  // namespace

void BaseItem::FreeFall(glm::vec2 start, glm::vec2 end, bool rebound) {
    moveEndPoint = end;
    startMoveX = start.x;
    startMoveY = start.y;
    moveTime = 0;
    reboundNum = 0;
    isDown = true;
    needRebound = rebound;
    moveAnimType = MoveAnimType::FreeFall;
    KeepFallFrame();
    SetArchiveDataPosition(end);
    // Equal points have no direction and would divide by a zero length below, so the item hops in
    // place, starting with the rising half.
    if (start == end) {
        isDown = false;
        moveYInitV = HOP_SPEED;
        accSpeedX = 0;
        accSpeedY = accSpeed;
        return;
    }
    // Splitting one acceleration along the path brings both axes home together: (0, 0) to (3, -4)
    // with accSpeed 10 gives (6, -8), and both arrive at t = 1.
    glm::vec2 a = (end - start) * accSpeed / glm::length(end - start);
    accSpeedX = a.x;
    accSpeedY = a.y;
}

void BaseItem::MoveToLocalPosition(glm::vec2 point) {
    moveEndPoint = point;
    moveTime = 0;
    moveAnimType = MoveAnimType::MoveToLocalPoint;
}

void BaseItem::UpdateMove(float dt) {
    engine::Node* own = GetNode();
    switch (moveAnimType) {
        case MoveAnimType::FreeFall:
            UpdateFreeFall(dt);
            return;
        case MoveAnimType::MoveToLocalPoint: {
            moveTime += dt;
            glm::vec3 local = own->LocalPosition();
            // The blend starts from the present place, not from where the move began, so it closes
            // in fast: steps of 0.25 s leave 75%, 37.5% and 9.4% of the way, and the fourth none.
            own->SetLocalPosition(glm::vec3(engine::Lerp(glm::vec2(local), moveEndPoint, moveTime), local.z));
            if (moveTime >= 1) moveAnimType = MoveAnimType::Static;
            OnMove();
            return;
        }
        case MoveAnimType::Static:
            UpdateFloat(dt);
            return;
        default:
            return;
    }
}

void BaseItem::KeepFallFrame() {
    engine::Node* frame = GetNode()->Parent();
    fallFrame.Reset(frame);
    fallFrameWorld = frame ? frame->WorldMatrix() : glm::mat3(1.0f);
}

glm::mat3 BaseItem::FallFrameShift() {
    engine::Node* frame = GetNode()->Parent();
    // A holder taken on since the fall began (a platform attaches the item right after starting its fall) is the
    // frame from now on, where it stands now.
    if (frame != fallFrame.Get()) KeepFallFrame();
    // Undoes the holder's old placement and applies its present one: if it has moved by (2, 0)
    // since the fall began, the point (1, 5) becomes (3, 5).
    return frame ? frame->WorldMatrix() * glm::inverse(fallFrameWorld) : glm::mat3(1.0f);
}

void BaseItem::UpdateFreeFall(float dt) {
    engine::Node* own = GetNode();
    float t = moveTime += dt;
    // The fall runs in world points of the moment it began, carried along as its holder moves.
    glm::mat3 shift = FallFrameShift();
    auto place = [own, &shift](glm::vec2 p) { own->SetPosition(glm::vec2(shift * glm::vec3(p, 1.0f))); };
    // Taken back into the fall's own coordinates, because an axis without acceleration keeps this
    // value and is shifted again by place.
    glm::vec2 at = glm::vec2(glm::inverse(shift) * glm::vec3(glm::vec2(own->Position()), 1.0f));
    if (!isDown) {
        if (accSpeedY <= 0 || moveYInitV <= 0) {
            place(moveEndPoint);
            moveAnimType = MoveAnimType::Static;
            OnMove();
            return;
        }
        glm::vec2 hop{moveEndPoint.x, moveEndPoint.y + moveYInitV * t - accSpeedY * t * t / 2};
        place(hop);
        // The rise ends at its peak or at the time limit. With speed 3 and acceleration 10 the
        // peak comes at 0.3 s, 0.45 units up; that height becomes the start of the next fall, and
        // the sign flip turns the pull downwards.
        if (t > MAX_HOP_SECONDS || moveYInitV - accSpeedY * t <= 0) {
            isDown = true;
            accSpeedY = -accSpeedY;
            startMoveY = hop.y;
            moveTime = 0;
        }
        OnMove();
        return;
    }
    isArriveX = FallAxis(startMoveX, moveEndPoint.x, accSpeedX, t, at.x);
    isArriveY = FallAxis(startMoveY, moveEndPoint.y, accSpeedY, t, at.y);
    place(at);
    if (isArriveX && isArriveY) {
        // Later landings of the same drop are silent and make no splash.
        if (reboundNum == 0) {
            if (!inWater || !ParentIsWater()) {
                AudioManager::Instance().PlaySound(AudioConst::PUT_DOWN);
            } else if (!isMuteInWater) {
                AudioManager::Instance().PlaySound(AudioConst::FALL_INTO_WATER);
                glm::vec3 p = own->Position();
                // The height comes from the record, which InWater sets to the water surface,
                // because the item itself comes to rest below it.
                EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + EffectConst::WATER_FALL,
                                                     {p.x, archiveData->y, p.z - ZAxisConst::ITEM_INSIDE_EFC},
                                                     WATER_FALL_SECONDS);
            }
        }
        if (needRebound && reboundNum < MAX_REBOUNDS) {
            isDown = false;
            if (startMoveY - at.y > MIN_REBOUND_HEIGHT) {
                moveTime = 0;
                accSpeedX = 0;
                accSpeedY = std::abs(accSpeedY);
                // Landing speed times the share kept. Falling 2.5 units at acceleration 20 takes
                // 0.5 s and lands at speed 10, so the item leaves at 4 and rises 0.4; that second
                // fall still exceeds the minimum height, but the next, of 0.064, does not, and the
                // item stays down.
                moveYInitV = accSpeedY * t * REBOUND_SHARE;
                ++reboundNum;
            } else {
                moveAnimType = MoveAnimType::Static;
            }
        } else {
            moveAnimType = MoveAnimType::Static;
            // From here on this is the bobbing speed that UpdateFloat reads: a landing at speed 10
            // starts it at 4 radians per second, which takes 6 s to calm to 1.
            moveYInitV = std::abs(accSpeedY * moveTime * REBOUND_SHARE);
            FreeFallComplete();
        }
    }
    OnMove();
}

void BaseItem::UpdateFloat(float dt) {
    if (!inWater || !ParentIsWater()) return;
    if (moveYInitV > 1) {
        moveYInitV = std::max(1.0f, moveYInitV - BOB_SPEED_DECAY * dt);
        floatValue += dt * moveYInitV;
    } else {
        floatValue += dt;
    }
    engine::Node* own = GetNode();
    own->SetPosition(glm::vec2(own->Position().x, floatY + floatRange * std::sin(floatValue)));
}

// Takes the point on the water surface and starts the fall to a resting depth below it. For an
// item 2 units tall with the surface at 5, floatY is 4.2 and the bobbing runs from 4.0 to 4.4.
void BaseItem::CalculateFloatData(glm::vec2 position, float placeAngle, bool isMute) {
    if (!itemData()) return;
    float size = placeAngle != 0 ? UnzoomedWidth() : UnzoomedHeight();
    floatRange = size * FLOAT_RANGE_SHARE;
    float depth = itemData()->floatType == GameConst::FLOAT_UNDER_WATER ? UNDER_WATER_DEPTH_SHARE : FLOAT_DEPTH_SHARE;
    floatY = position.y - size * depth;
    FreeFall(glm::vec2(GetNode()->Position()), {position.x, floatY}, false);
    // At this phase the sine is zero and decreasing, so bobbing starts at floatY without a jump
    // and first carries on downwards.
    floatValue = std::numbers::pi_v<float>;
    isMuteInWater = isMute;
}

void BaseItem::InWater(bool val, float newWaterHeight) {
    if (inWater == val) return;
    inWater = val;
    if (val) {
        waterHeight = newWaterHeight;
        for (const auto& sprite : sprites)
            if (sprite) sprite->SetInWater(true, waterHeight);
        if (ParentIsWater()) AddWaterLine();
        // waterY must be filled in before this call, or the record would lose its height;
        // CheckWater and PutBackPlatform set it before they attach the item.
        if (archiveData) archiveData->y = waterY;
    } else {
        for (const auto& sprite : sprites)
            if (sprite) sprite->SetInWater(false, 0);
        RemoveWaterLine();
        floatRange = waterHeight = floatValue = floatY = waterY = 0;
    }
    for (BaseItem* child : ChildItems()) child->InWater(val, waterHeight);
}

void BaseItem::AddWaterLine() {
    const ItemData* config = itemData();
    if (waterLine || !config || config->floatType == GameConst::FLOAT_UNDER_WATER) return;
    engine::Node* line = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + EffectConst::WATER_WAVE);
    if (!line) return;
    // The line spans the item's horizontal extent, so a turned item uses its height here, the
    // reverse of the choice in CalculateFloatData.
    float width = WATER_LINE_WIDTH_SHARE * (CalculateAngle() != 0 ? UnzoomedHeight() : UnzoomedWidth());
    line->SetPosition(glm::vec3(archiveData ? archiveData->x : 0.0f, waterHeight, 0.0f));
    line->SetLocalScale({width, 1.0f});
    waterLine.Reset(line);
}

void BaseItem::RemoveWaterLine() {
    if (engine::Node* line = waterLine.Get()) GamePoolManager::Instance().Despawn(line);
    // The handle is dropped along with the return to the pool, so that this item no longer moves a
    // node the pool may hand out again.
    waterLine.Reset();
}

void BaseItem::UpdateWaterLine() {
    engine::Node* line = waterLine.Get();
    if (!line) return;
    glm::vec3 at = GetNode()->Position();
    // The line stays hidden while the item is still above the water and follows its x once it has
    // reached the surface.
    bool below = at.y <= waterHeight;
    if (below) line->SetPosition(glm::vec2(at.x, waterHeight));
    if (line->ActiveSelf() != below) line->SetActive(below);
}
