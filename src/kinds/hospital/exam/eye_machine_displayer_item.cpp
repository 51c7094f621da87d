/*
 * Shows a picture whose blur is the summed distance of two sliders from hidden target heights.
 * SetImageId draws the targets and touches move the sliders through SetScale; both end in
 * CheckBlurImage, which turns the distances into a blur radius. The screen node and the picture
 * node are switched separately, and a picture counts as shown when both are on.
 */
#include "kinds/hospital/exam/eye_machine_displayer_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/touch_event_data.h"

namespace {

constexpr double BLUR_IMAGE_Z = -0.00001;
constexpr float HALF = 0.5f;

}  // namespace

void EyeMachineDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    btnLeft.Find(model.Get(), "BtnLeft");
    btnRight.Find(model.Get(), "BtnRight");
    leftScale.Reset(model ? model->Find("BtnLeft/Scale") : nullptr);
    rightScale.Reset(model ? model->Find("BtnRight/Scale") : nullptr);
    displayer.Reset(model ? model->Find("Displayer") : nullptr);
    if (displayer) displayer->SetActive(false);
    if (engine::Node* image = model ? model->Find("Displayer/BlurImage") : nullptr) {
        image->SetLocalZ(BLUR_IMAGE_Z);
        blurImage.Reset(image->GetComponent<engine::SpriteRenderer>());
    }
    if (blurImage) blurImage->material = engine::Material::Blur;
    spriteAssets.Reset(model ? model->GetComponent<SpriteAssets>() : nullptr);
    // The sliders come back from the save, while the screen stays off until SetDisplayerActive
    // turns it on.
    SetScale(true, Archive().floatParam1);
    SetScale(false, Archive().floatParam2);
}

void EyeMachineDisplayerItem::SetDisplayerActive(bool val) {
    if (displayer) displayer->SetActive(val);
}

bool EyeMachineDisplayerItem::IsDisplayerActive() const {
    return displayer && displayer->ActiveSelf();
}

bool EyeMachineDisplayerItem::ShowsPicture() const {
    return IsDisplayerActive() && blurImage && blurImage->GetNode()->ActiveSelf();
}

// Picks a sharp place exactly SCALE_Y from the slider, turning the other way if that would leave
// the range. A slider at 0.3 gets -0.5 whichever way is drawn, since 1.1 is too high; at 0 the
// draw decides between -0.8 and 0.8. The range is two steps wide, so one direction fits.
float EyeMachineDisplayerItem::DrawTarget(float from) {
    bool below = engine::Random::Value() < HALF;
    if (below) return from - SCALE_Y < SCALE_MIN_Y ? from + SCALE_Y : from - SCALE_Y;
    return from + SCALE_Y > SCALE_MAX_Y ? from - SCALE_Y : from + SCALE_Y;
}

void EyeMachineDisplayerItem::SetImageId(int id) {
    imageId = id;
    engine::Node* image = blurImage ? blurImage->GetNode() : nullptr;
    // Hiding returns early and leaves the targets and the blur as they were.
    if (id == 0) {
        if (image) image->SetActive(false);
        return;
    }
    if (blurImage && spriteAssets)
        if (engine::SpritePtr picture = spriteAssets->GetSprite(std::to_string(id))) blurImage->sprite = picture;
    // Drawn on each call with a picture, even for the same number, so showing it again undoes the
    // sharp setting.
    targetLeftY = DrawTarget(leftScaleY);
    targetRightY = DrawTarget(rightScaleY);
    if (image) image->SetActive(true);
    CheckBlurImage();
}

void EyeMachineDisplayerItem::CheckBlurImage() {
    // Right after a draw both sliders are 0.8 off: 0.006 * 1.6 gives 0.0096, just under the cap,
    // and a radius of about 0.173. Further off, the sum is cut at MAX_BLUR.
    blur = std::clamp(
        BLUR_PER_UNIT * std::abs(targetLeftY - leftScaleY) + BLUR_PER_UNIT * std::abs(targetRightY - rightScaleY), 0.0f,
        MAX_BLUR);
    if (blurImage) blurImage->blurRadius = blur / MAX_BLUR * BLUR_RADIUS;
}

void EyeMachineDisplayerItem::SetScale(bool left, float val) {
    float& scaleY = left ? leftScaleY : rightScaleY;
    // Clamped here for saved values and drags alike, so the knob stays on its track.
    scaleY = std::clamp(val, SCALE_MIN_Y, SCALE_MAX_Y);
    if (engine::Node* knob = (left ? leftScale : rightScale).Get())
        knob->SetLocalPosition(glm::vec2(knob->LocalPosition().x, scaleY));
    CheckBlurImage();
}

glm::vec2 EyeMachineDisplayerItem::KnobAt(bool left) const {
    engine::Node* knob = (left ? leftScale : rightScale).Get();
    return knob ? glm::vec2(knob->Position()) : glm::vec2(GetNode()->Position());
}

void EyeMachineDisplayerItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // Cleared first, so a touch that begins outside both buttons moves neither slider.
    touchType = TouchType::Static;
    if (btnLeft.IsPressedAt(touch.curPos))
        touchType = TouchType::LeftTouch;
    else if (btnRight.IsPressedAt(touch.curPos))
        touchType = TouchType::RightTouch;
    if (touchType != TouchType::Static) AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    lastTouchY = touch.curPos.y;
}

void EyeMachineDisplayerItem::TouchMove(TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    // Only the change since the last event counts, so the knob does not jump to the finger. A
    // finger that has run past the end moves the knob again as soon as it turns back.
    float change = touch.curPos.y - lastTouchY;
    if (touchType == TouchType::LeftTouch) SetScale(true, leftScaleY + change);
    if (touchType == TouchType::RightTouch) SetScale(false, rightScaleY + change);
    lastTouchY = touch.curPos.y;
}

void EyeMachineDisplayerItem::PackData(ArchiveObject& obj) {
    // Of the puzzle only the slider heights are stored; the targets and the picture number are
    // not.
    BaseItem::PackData(obj);
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, leftScaleY);
    obj.SetFloat(AttributeName::FLOAT_PARAM_2, rightScaleY);
}
