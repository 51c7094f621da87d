// Poses, the swing that movement puts into the limbs, the face's states and the two effects tools start: the hair
// flutter and the body jitter.
#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/random.h"

namespace {

constexpr float NO_MOVE_YET = -100.0f;  // lastMovePos.x before the first move
constexpr float SIDE_STEP = 0.2f;       // units of sideways move below which only a fall swings
constexpr float MIN_BLINK_SECONDS = 7.0f;
constexpr float MAX_BLINK_SECONDS = 12.0f;
constexpr float FLUTTER_SCALE = 0.02f;  // of the hair's own scale, either way
constexpr float FLUTTER_ANGLE = 2.0f;   // degrees either way
constexpr float SHAKE_X = 0.03f;        // units either way
constexpr float SHAKE_Y = 0.04f;

enum PowerDir { DOWN_FALL = 0, MOVED_LEFT = 1, MOVED_RIGHT = 2 };

}  // namespace

void CharacterItem::ChangeFaceAnimation(FaceState state) {
    if (face) face->ChangeAnimation(state);
}

void CharacterItem::SetMouthState(MouthState state) {
    if (face) face->SetMouthState(state);
}

void CharacterItem::ChangeAnimation(AnimName anim) {
    if (animator) animator->ChangeAnimation(anim);
}

bool CharacterItem::TakePose(Pose pose) {
    if (!animator) return false;
    ChangeAnimation(static_cast<AnimName>(pose));
    return animator->animName == static_cast<AnimName>(pose);
}

void CharacterItem::SetFaceSleeping() {
    ChangeFaceAnimation(FaceState::Sleep);
}

bool CharacterItem::IsAsleep() const {
    return face && face->state == FaceState::Sleep;
}

void CharacterItem::ResetComponentState() {
    ChangeAnimation(AnimName::Idle);
}

void CharacterItem::ResetBlinkTime() {
    blinkTime = engine::Random::Range(MIN_BLINK_SECONDS, MAX_BLINK_SECONDS);
}

// Works out the push from the distance to the last recorded position. The first call finds
// NO_MOVE_YET and only records where the character is, so being placed in a scene swings nothing.
void CharacterItem::OnMove() {
    glm::vec2 now = glm::vec2(GetNode()->Position());
    if (lastMovePos.x != NO_MOVE_YET && animator) {
        // Old minus new, so a positive dx is a move to the left. Going from x 1.0 to 0.5 gives dx
        // 0.5 and a push of 0.3, and Hand multiplies that by its POWER_FACTOR of 20 for 6 degrees
        // of swing.
        float dx = lastMovePos.x - now.x;
        if (dx > SIDE_STEP) {
            AddPower(MOVED_LEFT, dx - SIDE_STEP);
        } else if (dx < -SIDE_STEP) {
            AddPower(MOVED_RIGHT, -dx + SIDE_STEP);
        } else if (float dy = lastMovePos.y - now.y; dy > 0) {
            // A fall counts only when the sideways move stays within SIDE_STEP. Moving up, or not
            // at all, adds nothing.
            AddPower(DOWN_FALL, dy);
        }
    }
    // Recorded after small moves too, so a slow drag of less than SIDE_STEP per call never adds up
    // to a sideways push.
    lastMovePos = now;
}

void CharacterItem::AddPower(int dir, float power) {
    // Only the Idle pose swings. In the other poses the limbs hold angles that a push would
    // disturb.
    if (!animator || animator->animName != AnimName::Idle) return;
    // Generic lambdas, because hands and legs are different types that share only the method
    // names. Missing limbs are skipped.
    auto up = [power](auto* limb) {
        if (limb) limb->AddUpPower(power);
    };
    auto down = [power](auto* limb) {
        if (limb) limb->AddDownPower(power);
    };
    // A fall lifts both arms and leaves the legs alone. A sideways move pushes the two sides in
    // opposite directions, and left and right mirror each other.
    switch (dir) {
        case DOWN_FALL:
            up(leftHand.get());
            up(rightHand.get());
            break;
        case MOVED_LEFT:
            down(leftHand.get());
            up(rightHand.get());
            down(leftLeg.get());
            up(rightLeg.get());
            break;
        case MOVED_RIGHT:
            up(leftHand.get());
            down(rightHand.get());
            up(leftLeg.get());
            down(rightLeg.get());
            break;
        default:
            break;
    }
}

// Counts down and draws a new wait of 7 to 12 seconds at each blink. The countdown also runs while
// the face sleeps; Face then ignores the Blink request.
void CharacterItem::LateUpdateBlink(float dt) {
    blinkTime -= dt;
    if (blinkTime > 0) return;
    ResetBlinkTime();
    ChangeFaceAnimation(FaceState::Blink);
}

void CharacterItem::PlayBlowHairAnim() {
    isPlayBlowHairAnim = true;
}

void CharacterItem::StopBlowHairAnim() {
    isPlayBlowHairAnim = false;
    // Factor 1 and angle 0 put back the build-time scale and no turn; otherwise the hair would
    // freeze in its last random pose.
    for (auto* hair : {frontHair.get(), backHair.get()})
        if (hair) hair->Flutter(1.0f, 0.0f);
}

void CharacterItem::LateUpdateBlowHair() {
    if (!isPlayBlowHairAnim || !frontHair) return;
    // One scale and one angle are drawn for both pieces, so front and back move as one. Flutter
    // works from the build-time scale, so calls don't build up.
    float scale = engine::Random::Range(1.0f - FLUTTER_SCALE, 1.0f + FLUTTER_SCALE);
    float angle = engine::Random::Range(-FLUTTER_ANGLE, FLUTTER_ANGLE);
    for (auto* hair : {frontHair.get(), backHair.get()})
        if (hair) hair->Flutter(scale, angle);
}

void CharacterItem::PlayShakeAnim() {
    isPlayShakeAnim = true;
}

void CharacterItem::StopShakeAnim() {
    isPlayShakeAnim = false;
    // Takes away the last random offset, which would otherwise stay on the model.
    if (model) model->SetLocalPosition(glm::vec3(curModelOffsetX, curModelOffsetY, 0.0f));
}

void CharacterItem::LateUpdateShake() {
    if (!isPlayShakeAnim || !model) return;
    // Jitters around the stored model offset and not the current position, so the body can't drift
    // away however long the shaking lasts.
    model->SetLocalPosition(glm::vec3(curModelOffsetX + engine::Random::Range(-SHAKE_X, SHAKE_X),
                                      curModelOffsetY + engine::Random::Range(-SHAKE_Y, SHAKE_Y), 0.0f));
}
