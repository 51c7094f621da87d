/*
 * Sways a seat by a sine of a running phase times an amplitude in degrees. Attaching a rider
 * starts the sway, or picks up one still dying out; releasing the last one begins the dying out.
 * LateTick advances the phase in either mode and ShowSeat applies the angle to the seat and its
 * platform. Amplitude changes wait for a middle crossing, where the sine is zero, so the seat does
 * not jump.
 */
#include "kinds/everyday/rides/swing_item.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"

namespace {

constexpr float TWO_PI = glm::two_pi<float>();
constexpr float PI = glm::pi<float>();

}  // namespace

void SwingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    swing = model ? model->Find("Swing") : nullptr;
    if (swing && !Platforms().empty()) {
        platform = Platforms().front();
        // Kept from the rest pose, since ShowSeat overwrites the platform's position.
        platformFromSeat = glm::vec2(platform->LocalPosition()) - glm::vec2(swing->LocalPosition());
    }
}

engine::Node* SwingItem::GetSitPoint() {
    if (engine::Node* point = swing ? swing->Find("SitPoint") : nullptr) return point;
    return BaseItem::GetSitPoint();
}

bool SwingItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    isShake = true;
    stopAnimStage = false;
    if (shakeAngle != 0) {
        // Dying out can take the phase past one turn; wrapping it keeps the angle and lets
        // LateTick finish just the current cycle.
        curVal = std::fmod(curVal, TWO_PI);
        isContinueShake = true;
    } else {
        shakeAngle = SHAKE_ANGLE;
        curVal = 0;
        isContinueShake = false;
    }
    return true;
}

void SwingItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (!ChildItems().empty()) return;
    isShake = false;
    curVal = std::fmod(curVal, TWO_PI);
    // The next middle crossing is at pi for a phase in the first half-turn, else at two pi.
    nextIndex = curVal >= PI ? 2 : 1;
    stopAnimStage = shakeAngle > 0;
}

void SwingItem::LateTick() {
    BaseItem::LateTick();
    float dt = engine::Time::Delta();
    if (isShake) {
        if (isContinueShake) {
            // A smaller amplitude runs faster: at 5 degrees the phase goes twice as fast. The
            // amplitude is never 0 here, as AttachItem would have set it to full.
            curVal += PHASE_SPEED * dt * (SHAKE_ANGLE / shakeAngle);
            if (curVal >= TWO_PI) {
                curVal = 0;
                isContinueShake = false;
                shakeAngle = SHAKE_ANGLE;
            }
        } else {
            curVal += PHASE_SPEED * dt;
        }
        ShowSeat();
    } else if (stopAnimStage) {
        float crossing = static_cast<float>(nextIndex) * PI;
        // The phase stops exactly at the crossing, so the amplitude drops with the seat in the
        // middle.
        curVal = std::min(curVal + PHASE_SPEED * dt * (SHAKE_ANGLE / shakeAngle), crossing);
        ShowSeat();
        if (curVal >= crossing - CROSSING_SLACK) {
            ++nextIndex;
            // From 10 degrees the half-swings go 10, 8, 6, 4, 2, 1 and then rest.
            shakeAngle -= shakeAngle <= AMPLITUDE_STEP ? SMALL_AMPLITUDE_STEP : AMPLITUDE_STEP;
            if (shakeAngle <= 0) {
                stopAnimStage = false;
                shakeAngle = 0;
            }
        }
    }
}

float SwingItem::SeatAngle() const {
    return std::sin(curVal) * shakeAngle;
}

void SwingItem::ShowSeat() {
    if (!swing) return;
    float angle = SeatAngle();
    swing->SetLocalRotation(angle);
    if (platform) {
        // Turning the rest offset by the seat's angle moves the platform along an arc about the
        // seat's origin, as if fixed to it.
        platform->SetLocalPosition(glm::vec2(swing->LocalPosition()) +
                                   engine::Rotate(platformFromSeat, glm::radians(angle)));
        platform->SetLocalRotation(angle);
    }
}
