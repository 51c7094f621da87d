/*
 * Shows a face by picking sprites from small sets of template renderers. The setters fill the sets
 * by id, the Reset methods show the entry that the current state and illness choose, and
 * ChangeAnimation switches eyes and mouth together. LatedUpdate must then run regularly, since it
 * alone ends blinking, chewing and smiling by going back to Default.
 */
#include "characters/parts/face.h"

#include "characters/character_looks.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace CharacterParts {

namespace {

const std::string BROW_LOOKS = std::string(CharacterLooks::FACE_LOOKS) + "/Brow";
const std::string EYE_LOOKS = std::string(CharacterLooks::FACE_LOOKS) + "/Eye";
const std::string NOSE_LOOKS = std::string(CharacterLooks::FACE_LOOKS) + "/Nose";
const std::string MOUTH_LOOKS = std::string(CharacterLooks::FACE_LOOKS) + "/Mouth";
const std::string FEATURE_LOOKS = std::string(CharacterLooks::FACE_LOOKS) + "/Feature";
constexpr float CHEW_SHRINK_FROM = 1.0f;  // mouth scale at the start of an even half-beat
constexpr float CHEW_GROW_FROM = 0.8f;    // and of an odd one
constexpr float CHEW_RATE = 2.0f;         // scale per second

// Fills an entry that doesn't depend on the id, such as the closed eyes. It is looked up once, and
// tried again at the next id change if the template had none.
template <size_t N>
void FillShared(std::array<engine::Handle<engine::SpriteRenderer>, N>& set, size_t entry, const std::string& path) {
    if (!set[entry]) set[entry].Reset(CharacterLooks::RendererAt(path));
}

}  // namespace

Face::Face(engine::Node* node) : CharacterComponent(node) {
    node->SetLocalZ(Z);
    brow.Reset(node->Find("Brow"));
    eye.Reset(node->Find("Eye"));
    nose.Reset(node->Find("Nose"));
    mouth.Reset(node->Find("Mouth"));
    feature.Reset(node->Find("Feature"));
    for (engine::Node* part : {brow.Get(), eye.Get(), nose.Get(), mouth.Get()})
        if (part) part->SetLocalZ(Z);
}

void Face::InitFace(int browValue, int eyeValue, int noseValue, int mouthValue, int featureValue) {
    SetBrow(browValue);
    SetEye(eyeValue);
    SetNose(noseValue);
    SetMouth(mouthValue);
    SetFeature(featureValue);
}

void Face::SetBrow(int id) {
    if (id == browId) return;
    auto* normal = CharacterLooks::RendererAt(CharacterLooks::PathOf(BROW_LOOKS, id));
    // The id is stored only after its look was found, so a missing look keeps both the old brow
    // and the old id, and the same id can be tried again later.
    if (!normal) return;
    browId = id;
    browSprites[static_cast<size_t>(BrowState::Normal)].Reset(normal);
    FillShared(browSprites, static_cast<size_t>(BrowState::Ill), BROW_LOOKS + "/Ill");
    ResetBrow();
}

void Face::SetEye(int id) {
    if (id == eyeId) return;
    // An eye look is a group with its open picture below it, as in
    // "Model/Body/Head/Face/Eye/3/Normal"; a brow look is the picture itself.
    auto* normal = CharacterLooks::RendererAt(CharacterLooks::PathOf(EYE_LOOKS, id) + "/Normal");
    if (!normal) return;
    eyeId = id;
    eyeSprites[static_cast<size_t>(EyeState::Normal)].Reset(normal);
    FillShared(eyeSprites, static_cast<size_t>(EyeState::Close), EYE_LOOKS + "/Close");
    FillShared(eyeSprites, static_cast<size_t>(EyeState::Happy), EYE_LOOKS + "/Happy");
    FillShared(eyeSprites, static_cast<size_t>(EyeState::Ill), EYE_LOOKS + "/Ill");
    ResetEye();
}

void Face::SetNose(int id) {
    // Checked before copying, because Copy would blank the nose for a missing look.
    if (id == noseId || !CharacterLooks::Find(CharacterLooks::PathOf(NOSE_LOOKS, id))) return;
    noseId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(NOSE_LOOKS, id), nose.Get());
}

void Face::SetMouth(int id) {
    if (id == mouthId) return;
    auto* normal = CharacterLooks::RendererAt(CharacterLooks::PathOf(MOUTH_LOOKS, id) + "/Normal");
    if (!normal) return;
    mouthId = id;
    mouthSprites[static_cast<size_t>(MouthState::Normal)].Reset(normal);
    FillShared(mouthSprites, static_cast<size_t>(MouthState::Open), MOUTH_LOOKS + "/Open");
    FillShared(mouthSprites, static_cast<size_t>(MouthState::Ill), MOUTH_LOOKS + "/Ill");
    ResetMouth();
}

void Face::SetFeature(int id) {
    if (id == featureId) return;
    featureId = id;
    // No check here, unlike the nose: an id without a look takes the feature off.
    CharacterLooks::Copy(CharacterLooks::PathOf(FEATURE_LOOKS, id), feature.Get());
}

engine::SpriteRenderer* Face::EyeRenderer() const {
    // Illness overrides each eye state, so an ill face shows the same eyes even while it blinks or
    // sleeps.
    size_t entry = static_cast<size_t>(isIll ? EyeState::Ill : eyeState);
    return eyeSprites[entry].Get();
}

engine::SpriteRenderer* Face::BrowRenderer() const {
    size_t entry = static_cast<size_t>(isIll ? BrowState::Ill : browState);
    return browSprites[entry].Get();
}

engine::SpriteRenderer* Face::MouthRenderer() const {
    // Illness replaces only the resting mouth, so an ill character can still open it.
    MouthState shown = isIll && mouthState == MouthState::Normal ? MouthState::Ill : mouthState;
    return mouthSprites[static_cast<size_t>(shown)].Get();
}

void Face::ResetEye() {
    CharacterLooks::Show(EyeRenderer(), eye.Get());
}

void Face::ResetBrow() {
    CharacterLooks::Show(BrowRenderer(), brow.Get());
}

void Face::ResetMouth() {
    CharacterLooks::Show(MouthRenderer(), mouth.Get());
}

void Face::IsIll(bool value) {
    if (value == isIll) return;
    // The eye, brow and mouth states are left as they are, so recovery brings back the look they
    // had chosen.
    isIll = value;
    ResetEye();
    ResetBrow();
    ResetMouth();
}

void Face::SetMouthState(MouthState value) {
    if (value == mouthState) return;
    mouthState = value;
    ResetMouth();
}

void Face::SetEyeState(EyeState value) {
    if (value == eyeState) return;
    eyeState = value;
    ResetEye();
}

void Face::ChangeAnimation(State value) {
    // Sleep can be left only through Default. Blinks, meals and smiles asked for meanwhile are
    // dropped, so the blink timer can't wake the face.
    if (state == State::Sleep && value != State::Default) return;
    state = value;
    // Chewing may be cut short at any scale, so each accepted change starts with a mouth of normal
    // size.
    if (mouth) mouth->SetLocalScale({1, 1});
    switch (value) {
        case State::Default:
            // The mouth state is not touched here or in Blink, so a mouth opened through
            // SetMouthState stays open across a blink.
            SetEyeState(EyeState::Normal);
            break;
        case State::Blink:
            isClosing = true;
            animTime = 0;
            SetEyeState(EyeState::Close);
            break;
        case State::Eat:
            animTime = 0;
            eatTime = 0;
            SetEyeState(EyeState::Happy);
            SetMouthState(MouthState::Normal);
            break;
        case State::Sleep:
            SetEyeState(EyeState::Close);
            SetMouthState(MouthState::Normal);
            break;
        case State::Happy:
            animTime = 0;
            SetEyeState(EyeState::Happy);
            SetMouthState(MouthState::Normal);
            break;
    }
}

void Face::LatedUpdate(float dt) {
    switch (state) {
        case State::Happy:
            animTime += dt;
            if (animTime >= HAPPY_SECONDS) ChangeAnimation(State::Default);
            break;
        case State::Eat: {
            animTime += dt;
            if (animTime >= CHEW_HALF_BEAT) {
                ++eatTime;
                // Time beyond the half-beat is dropped, so nine half-beats of 0.2 seconds take at
                // least 1.8 seconds.
                animTime = 0;
                if (eatTime >= CHEW_HALF_BEATS) {
                    ChangeAnimation(State::Default);
                    // Leaves before the scaling below. With eatTime at 9, an odd count, that would
                    // set the mouth to 0.8 after ChangeAnimation had just restored it to 1.
                    break;
                }
            }
            bool even = eatTime % 2 == 0;
            // Even half-beats shrink from 1.0 towards 0.6 and odd ones grow from 0.8 towards 1.2.
            // At 0.1 seconds that gives 0.8 and 1.0.
            float scale = even ? CHEW_SHRINK_FROM - CHEW_RATE * animTime : CHEW_GROW_FROM + CHEW_RATE * animTime;
            if (mouth) mouth->SetLocalScale({scale, scale});
            break;
        }
        case State::Blink:
            if (!isClosing) break;
            animTime += dt;
            if (animTime > BLINK_SECONDS) {
                isClosing = false;
                ChangeAnimation(State::Default);
            }
            break;
        // Neither state has a timer; they last until ChangeAnimation is called.
        case State::Sleep:
        case State::Default:
            break;
    }
}

}  // namespace CharacterParts
