/*
 * Moves a set of nodes up and down by one shared lift value and stretches a spring to match.
 * Riders getting on or off set the state through CheckState, and a tap starts a limited run of its
 * own when nobody rides. LateTick alone advances the lift, then writes it to the nodes. Stopping
 * does not snap the parts down: LateTick lowers what lift is left.
 */
#include "kinds/everyday/rides/kiddie_ride_item.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/audio_const.h"

void KiddieRideItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    engine::Node* parts[RIDING_PARTS] = {model->Find("SitPoint"), frontMask.Get(), backMask.Get(),
                                         Platforms().empty() ? nullptr : Platforms().front().Get()};
    // Rest positions are read once, before any lift, so later positions are rest plus lift and
    // cannot drift. A part the model lacks stays null and is skipped when moving.
    for (int i = 0; i < RIDING_PARTS; ++i) {
        riding[i].node = parts[i];
        if (parts[i]) riding[i].rest = glm::vec2(parts[i]->LocalPosition());
    }
    spring = model->Find("Spring");
}

void KiddieRideItem::SetState(State val) {
    state = val;
    if (state == State::Static) {
        RemoveAudioPlayer();
        return;
    }
    // Clearing the tap flag turns a tap's run into a rider's, which the bounce count can no longer
    // end.
    isClickShake = false;
    PlayAudio(AudioConst::KIDDIE_RIDE, true);
    curY = 0;
    isUp = true;
    SetSpringScaleY(0);
    SetKiddieRideY(0);
}

void KiddieRideItem::CheckState() {
    SetState(ChildItems().empty() ? State::Static : State::Shake);
}

bool KiddieRideItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    CheckState();
    return true;
}

void KiddieRideItem::ReleaseAttachItem(BaseItem* item) {
    // The base runs first, so that CheckState looks at the children after the release.
    BaseItem::ReleaseAttachItem(item);
    CheckState();
}

void KiddieRideItem::ResetState() {
    BaseItem::ResetState();  // keeps the base's repair of a record whose position was no number
    CheckState();
}

void KiddieRideItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!ChildItems().empty()) return;
    // Another tap during a run starts the count afresh but leaves the lift and its direction
    // alone.
    clickShakeNum = 0;
    state = State::Shake;
    isClickShake = true;
    PlayAudio(AudioConst::KIDDIE_RIDE, true);
}

void KiddieRideItem::LateTick() {
    BaseItem::LateTick();
    // At 0.25 units a second the 0.1 unit lift takes about 0.4 seconds each way, whatever the
    // frame rate.
    float step = LIFT_SPEED * engine::Time::Delta();
    if (state == State::Shake) {
        if (isUp) {
            curY += step;
            if (curY >= UP_Y) {
                curY = UP_Y;
                isUp = false;
            }
        } else {
            curY -= step;
            if (curY <= 0) {
                curY = 0;
                isUp = true;
                // Only landings count, so a tap's run ends with the lift at 0 and the parts are
                // put at rest below.
                if (isClickShake && ++clickShakeNum >= TAP_BOUNCES) {
                    state = State::Static;
                    RemoveAudioPlayer();
                }
            }
        }
    } else {
        if (curY <= 0) return;
        curY = std::max(curY - step, 0.0f);
    }
    SetKiddieRideY(curY);
    SetSpringScaleY(curY);
}

void KiddieRideItem::SetKiddieRideY(float y) {
    for (const Riding& part : riding)
        if (engine::Node* moving = part.node.Get()) moving->SetLocalPosition(part.rest + glm::vec2(0, y));
}

void KiddieRideItem::SetSpringScaleY(float y) {
    // The height scale runs from 1 at rest to 1.2 at full lift; the width is left as it is.
    if (engine::Node* coil = spring.Get()) coil->SetLocalScale({coil->LocalScale().x, 1 + SPRING_STRETCH * y / UP_Y});
}
