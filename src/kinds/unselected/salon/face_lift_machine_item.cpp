/*
 * Steps a preview head through faces and skin colours and hands the result to the patient on the
 * bed. Init and InitFace set the ids, and the Reset methods turn each id into what the preview
 * shows. Confirm picks the patient and starts a timed run that LateTick carries on: the curtain
 * moves over, waits and returns, with GiveNewFace called as the wait ends. From Confirm until
 * GiveNewFace or OnRemove, selectCharacter holds the patient, whose collider is off for that time.
 */
#include "kinds/unselected/salon/face_lift_machine_item.h"

#include <string>

#include "characters/character_item.h"
#include "characters/character_looks.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/util/trace.h"
#include "items/parts/item_making.h"
#include "items/touch_event_data.h"

namespace {

constexpr double STEP = 0.00001;  // one depth step inside the machine
// Counted from 0: the first three children of Btns keep their depth, and the fourth onward get
// -STEP.
constexpr size_t FIRST_BUTTON_IN_FRONT = 3;
constexpr glm::vec2 EFFECT_OFFSET{-2.0f, 0.0f};  // from the patient's feet: behind the curtain
const std::string FACE_LOOKS = std::string(CharacterLooks::FACE_LOOKS) + "/";

/// The next id after `id`, from `top` back to 1.
int NextId(int id, int top) {
    // With a top of 10, 9 gives 10, 10 gives 1, and an id below 1, such as 0, also gives 1.
    return id >= top || id < 1 ? 1 : id + 1;
}

void SetZ(engine::Node* model, const char* path, double z) {
    if (engine::Node* node = model->Find(path)) node->SetLocalZ(z);
}

}  // namespace

void FaceLiftMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    head.Reset(model->Find("Head"));
    face.Reset(model->Find("Head/Face"));
    mask.Reset(model->Find("Mask"));
    if (!head || !face || !mask) Trace::LogWarning(Id() + " lacks its preview head or its curtain", GetNode());
    if (head) head->SetLocalZ(-2 * STEP);
    if (face) face->SetLocalZ(-3 * STEP);
    if (mask) mask->SetLocalZ(2 * STEP);
    SetZ(model.Get(), "Btns", -STEP);
    if (engine::Node* row = model->Find("Btns")) {
        std::vector<engine::Node*> children = row->Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (i >= FIRST_BUTTON_IN_FRONT) children[i]->SetLocalZ(-STEP);
            btns.emplace_back().Find(row, children[i]->Name().c_str());
        }
    }
    SetZ(model.Get(), "Head/Face/Feature", STEP);
    SetZ(model.Get(), "Body", -STEP);
    SetZ(model.Get(), "Hair", -5 * STEP);
    SetZ(model.Get(), "HairBack", -STEP);
    SetZ(model.Get(), "Displayer", -5 * STEP);
    const ItemArchiveData& r = Archive();
    InitFace(r.eyeId, r.noseId, r.browId, r.mouthId, r.featureId);
    // The colour has no field of its own: it travels in the archive's state, where PackData puts
    // colorIndex.
    colorIndex = r.state;
    ResetColor();
}

// Takes the ids as given, without a range check, and redraws each part. The bed calls this with
// the face of whoever lies down, so the buttons go on from that face.
void FaceLiftMachineItem::InitFace(int eye, int nose, int brow, int mouth, int feature) {
    eyeId = eye;
    noseId = nose;
    browId = brow;
    mouthId = mouth;
    featureId = feature;
    ResetEye();
    ResetNose();
    ResetBrow();
    ResetMouth();
    ResetFeature();
}

// Eyes and mouths have a path level per id and show the Normal look in it; the other three parts
// go through PathOf.
void FaceLiftMachineItem::ResetEye() {
    if (face) CharacterLooks::Copy(FACE_LOOKS + "Eye/" + std::to_string(eyeId) + "/Normal", face->Find("Eye"));
}

void FaceLiftMachineItem::ResetNose() {
    if (face) CharacterLooks::Copy(CharacterLooks::PathOf(FACE_LOOKS + "Nose", noseId), face->Find("Nose"));
}

void FaceLiftMachineItem::ResetBrow() {
    if (face) CharacterLooks::Copy(CharacterLooks::PathOf(FACE_LOOKS + "Brow", browId), face->Find("Brow"));
}

void FaceLiftMachineItem::ResetMouth() {
    if (face) CharacterLooks::Copy(FACE_LOOKS + "Mouth/" + std::to_string(mouthId) + "/Normal", face->Find("Mouth"));
}

void FaceLiftMachineItem::ResetFeature() {
    if (face) CharacterLooks::Copy(CharacterLooks::PathOf(FACE_LOOKS + "Feature", featureId), face->Find("Feature"));
}

void FaceLiftMachineItem::ResetColor() {
    // An index outside the table leaves the head's colour as it is; GiveNewFace skips the
    // patient's colour on the same test.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size()) || !head) return;
    engine::Node* skin = head->Find("Sprite");
    auto* renderer = skin ? skin->GetComponent<engine::SpriteRenderer>() : nullptr;
    const Color32& c = colors[static_cast<size_t>(colorIndex)];
    if (renderer) renderer->color = c.Tint();
}

void FaceLiftMachineItem::InitColor(Color32 color) {
    colorIndex = 0;
    for (size_t i = 0; i < colors.size(); ++i)
        if (colors[i] == color) {
            // The first match wins: {237, 178, 160, 255} stands at 0 and at 2, and the search ends
            // at 0.
            colorIndex = static_cast<int>(i);
            break;
        }
    ResetColor();
}

void FaceLiftMachineItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // No button works while the curtain is under way, so a second Confirm cannot replace the
    // patient in selectCharacter or restart the timer.
    if (anim != Anim::Static) return;
    engine::Node* hit = Button::NodeAt(touch.curPos);
    // Buttons sit two levels below the model, as in Btns/Btn1; a hit at another depth or on
    // another item is dropped.
    if (!hit || !hit->Parent() || hit->Parent()->Parent() != model.Get()) return;
    const std::string& name = hit->Name();
    if (name == "BtnConfirm") {
        Confirm();
    } else {
        if (name == "Btn1") {
            eyeId = NextId(eyeId, MAX_EYE_ID);
            ResetEye();
        } else if (name == "Btn2") {
            noseId = NextId(noseId, MAX_NOSE_ID);
            ResetNose();
        } else if (name == "Btn3") {
            browId = NextId(browId, MAX_BROW_ID);
            ResetBrow();
        } else if (name == "Btn4") {
            mouthId = NextId(mouthId, MAX_MOUTH_ID);
            ResetMouth();
        } else if (name == "Btn5") {
            featureId = NextId(featureId, MAX_FEATURE_ID);
            ResetFeature();
        } else if (name == "Btn6") {
            // Colour indexes start at 0, unlike the ids: with five colours, 3 gives 4 and 4 gives
            // 0.
            colorIndex = colorIndex + 1 >= static_cast<int>(colors.size()) ? 0 : colorIndex + 1;
            ResetColor();
        } else {
            return;
        }
        AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    }
    for (const Button& button : btns)
        if (button.GetNode() == hit) button.ShowPressed(true);
}

void FaceLiftMachineItem::Confirm() {
    CharacterItem* patient = Patient();
    if (!patient) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR);
        return;
    }
    selectCharacter.Reset(patient);
    // Keeps the patient from being touched during the treatment; each way out of it has to turn
    // the collider on again.
    patient->SetColliderEnabled(false);
    anim = Anim::MoveRight;
    // MoveLeft ends without clearing the timer, so each run has to start it from zero here.
    animTimer = 0;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    AudioManager::Instance().PlaySound(AudioConst::FACE_LIFT_MACHINE_1);
}

// Looks only under the machine's first child, so the bed must come first; whatever lies on it that
// is not a character is passed over.
CharacterItem* FaceLiftMachineItem::Patient() const {
    std::vector<BaseItem*> children = ChildItems();
    if (children.empty()) return nullptr;
    for (BaseItem* lying : children.front()->ChildItems())
        if (auto* character = dynamic_cast<CharacterItem*>(lying); character && character->IsCharacter())
            return character;
    return nullptr;
}

void FaceLiftMachineItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    for (const Button& button : btns) button.ShowPressed(false);
}

void FaceLiftMachineItem::LateTick() {
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    switch (anim) {
        case Anim::MoveRight:
            // Halfway through the second, x is 0.6 + 2.4 * 0.5 = 1.8.
            SetCurtainX(engine::Lerp(ORIGINAL_X, TARGET_X, animTimer / MOVE_SECONDS));
            if (animTimer >= MOVE_SECONDS) {
                anim = Anim::StayRight;
                animTimer = 0;
                AudioManager::Instance().PlaySound(AudioConst::EXPLODE);
                if (CharacterItem* patient = selectCharacter.Get()) {
                    glm::vec2 at = glm::vec2(patient->GetNode()->Position()) + EFFECT_OFFSET;
                    glm::vec3 where(at, static_cast<float>(GetNode()->WorldZ()));
                    ItemMaking::Puff(where, ItemMaking::LONG_PUFF_SECONDS);
                    ItemMaking::Sparkle(where, ItemMaking::SPARKLE_SECONDS);
                }
            }
            break;
        case Anim::StayRight:
            if (animTimer >= STAY_SECONDS) {
                anim = Anim::MoveLeft;
                animTimer = 0;
                // The face changes about 1 + 1.5 = 2.5 seconds after Confirm, while the curtain is
                // still drawn: MoveLeft first shifts it on the next tick.
                GiveNewFace();
                AudioManager::Instance().PlaySound(AudioConst::FACE_LIFT_MACHINE_2);
            }
            break;
        case Anim::MoveLeft:
            SetCurtainX(engine::Lerp(TARGET_X, ORIGINAL_X, animTimer / MOVE_SECONDS));
            if (animTimer >= MOVE_SECONDS) anim = Anim::Static;
            break;
        case Anim::Static:
            break;
    }
}

void FaceLiftMachineItem::GiveNewFace() {
    CharacterItem* patient = selectCharacter.Get();
    selectCharacter.Reset();
    if (!patient) return;
    // The character takes the brow first, while this class's own InitFace starts with the eye. All
    // are ints, so a swapped pair would compile and change the wrong parts.
    patient->InitFace(browId, eyeId, noseId, mouthId, featureId);
    if (colorIndex >= 0 && colorIndex < static_cast<int>(colors.size()))
        patient->SetBodyColor(colors[static_cast<size_t>(colorIndex)]);
    patient->SetColliderEnabled(true);
}

void FaceLiftMachineItem::OnRemove() {
    // A patient still behind the curtain can be touched again.
    if (CharacterItem* patient = selectCharacter.Get()) patient->SetColliderEnabled(true);
    selectCharacter.Reset();
    BaseItem::OnRemove();
}

void FaceLiftMachineItem::SetCurtainX(float x) {
    if (mask) mask->SetLocalPosition(glm::vec2(x, mask->LocalPosition().y));
}

float FaceLiftMachineItem::CurtainX() const {
    return mask ? mask->LocalPosition().x : 0.0f;
}

// Saves the preview but not the run: neither anim nor selectCharacter is written here, so a
// treatment cut short is not resumed from this data.
void FaceLiftMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::EYE_ID, eyeId);
    obj.SetInt(AttributeName::BROW_ID, browId);
    obj.SetInt(AttributeName::MOUTH_ID, mouthId);
    obj.SetInt(AttributeName::NOSE_ID, noseId);
    obj.SetInt(AttributeName::FEATURE_ID, featureId);
    obj.SetInt(AttributeName::STATE, colorIndex);
}
