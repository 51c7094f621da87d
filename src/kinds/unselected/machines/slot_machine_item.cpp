/*
 * Runs a spin whose result is settled at the tap, with the reels only acting it out. QuicklyTouch
 * resets the reels and calls Draw, which picks the picture for each reel and, on a win, stores the
 * prize id in createItemId. LateTick then moves the reels through Roll until the third has
 * finished. An empty createItemId ends the spin there; otherwise a short Success wait leads to
 * CreateGashapon. Each reel's timer measures distance travelled, not seconds, and the strip's
 * position and its picture changes follow from it.
 */
#include "kinds/unselected/machines/slot_machine_item.h"

#include <algorithm>
#include <cmath>

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/util/trace.h"
#include "items/depth_system.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "kinds/unselected/machines/slot_draw.h"

namespace {

constexpr double LIGHT_Z = -0.00003;
constexpr double MASK_Z = -0.00002;
constexpr double BACK_MASK_1_Z = -0.00001;
constexpr double BACK_MASK_2_Z = 0.00001;
constexpr int TOP_LIGHTS = 3;
constexpr float TOP_LIGHT_SECONDS = 0.2f;
constexpr float SPEED_UP = 6.0f;    // travel per second, each second
constexpr float SLOW_DOWN = 1.0f;   // travel per second, each second
constexpr float NEXT_LINE = 3.5f;   // the travel of a reel before the next one starts
constexpr float ICON_STEP = 0.5f;   // the height of a picture on the strip
constexpr float RECYCLE_AT = 0.4f;  // the part of a unit of travel after which the bottom picture goes on top
// The last recycling is at unit 38, so the pictures placed at 35, 36 and 37 are the three left at
// the end. The one from 35 is moved to the top again at 38, the one from 37 is then in the middle,
// and the one from 36 is at the bottom. These numbers therefore depend on ROLL_TIME being 39 and
// on three pictures to a strip, and must change together with them.
constexpr int FRESH_FROM = 35;      // the units of travel at which a recycled picture is a new one
constexpr int FRESH_TO = 36;
constexpr int STOP_ICON_AT = 37;  // the unit at which the picture to stop on comes up
constexpr float SHAKE_SPEED = 6.0f;
constexpr float SHAKE_SIZE = 0.05f;
constexpr float SUCCESS_WAIT = 0.5f;
constexpr glm::vec2 PRIZE_OFFSET{-0.03f, 0.61f};
constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.8f, -0.0004f};
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 0.6f, -0.0004f};

void SetZ(engine::Node* model, const char* path, double z) {
    if (engine::Node* node = model ? model->Find(path) : nullptr) node->SetLocalZ(z);
}

}  // namespace

void SlotMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    SetZ(model.Get(), "Mask", MASK_Z);
    SetZ(model.Get(), "BackMask1", BACK_MASK_1_Z);
    SetZ(model.Get(), "BackMask2", BACK_MASK_2_Z);
    lightTrans = model ? model->Find("Light") : nullptr;
    if (lightTrans) lightTrans->SetLocalZ(LIGHT_Z);
    leftLight = Animation("Light/LightLeft");
    rightLight = Animation("Light/LightRight");
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].strip = model ? model->Find("Line" + std::to_string(i + 1)) : nullptr;
    if (engine::Node* items = model ? model->Find("Items") : nullptr) {
        for (engine::Node* icon : items->Children()) {
            auto* renderer = icon->GetComponent<engine::SpriteRenderer>();
            if (!renderer || !renderer->sprite) continue;
            // The two lists are filled side by side: an index found by name in iconNames is used
            // to look up itemIcons, so skipping a picture must skip it in both.
            itemIcons.emplace_back(renderer);
            iconNames.push_back(renderer->sprite->name);
        }
    }
    bool complete = !itemIcons.empty() && std::all_of(lines.begin(), lines.end(), [](const Line& line) {
        return line.strip && line.strip->ChildCount() == LINES;
    });
    if (!complete) Trace::LogError(Id() + " lacks its reels or its prize pictures", GetNode());
}

FrameAnimation* SlotMachineItem::Animation(const char* path) const {
    engine::Node* animated = model ? model->Find(path) : nullptr;
    return animated ? animated->GetComponent<FrameAnimation>() : nullptr;
}

void SlotMachineItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Colliders come back long before the reels stop, so it is this test on anim that keeps a
    // second tap from restarting a spin. Draw also needs at least one picture.
    if (anim != Anim::Static || itemIcons.empty()) return;
    SetAllCollidersEnabled(false);
    if (FrameAnimation* rocker = Animation("Rocker")) rocker->Play();
    AudioManager::Instance().PlaySound(AudioConst::SLOT_MACHINE_1);
    PlayAudio(AudioConst::SLOT_MACHINE_2, true);
    // Rebuilding the reel puts travel, speed, speedUp and counter back to their defaults and keeps
    // the strip and the picture it last stopped on.
    for (Line& line : lines) line = Line{line.strip, line.newIcon};
    isShake = true;
    shakeTimer = 0;
    if (leftLight) leftLight->Play(true);
    if (rightLight) rightLight->Play(true);
    lightTimer = 0;
    topLights.clear();
    for (int i = 1; i <= TOP_LIGHTS; ++i)
        if (FrameAnimation* top = Animation(("Light/LightTop" + std::to_string(i)).c_str()))
            topLights.emplace_back(top);
    topLightIndex = 0;
    if (!topLights.empty() && topLights.front()) topLights.front()->Play();
    Draw();
    anim = Anim::Roll;
}

// Three equal pictures 38 times in 100; a losing spin has at least one reel unlike the first.
void SlotMachineItem::Draw() {
    int count = static_cast<int>(itemIcons.size());
    int first = engine::Random::Int(0, count - 1);
    lines[0].newIcon = first;
    createItemId.clear();
    // The draw has 100 equal values, and 0 to 37 win. Roll later judges the spin by createItemId
    // and not by comparing pictures, so the id must be set here and only here.
    if (engine::Random::Int(0, 99) < WIN_CHANCE) {
        lines[1].newIcon = lines[2].newIcon = first;
        createItemId = itemIcons[static_cast<size_t>(first)]->GetNode()->Name();
    } else if (engine::Random::Int(0, 1) == 0) {
        lines[1].newIcon = SlotDraw::OtherThan(count, first);
        lines[2].newIcon = engine::Random::Int(0, count - 1);
    } else {
        lines[1].newIcon = engine::Random::Int(0, count - 1);
        lines[2].newIcon = SlotDraw::OtherThan(count, first);
    }
}

void SlotMachineItem::LateTick() {
    if (anim == Anim::Static) return;
    float dt = engine::Time::Delta();
    Shake(dt);
    if (anim == Anim::Roll) {
        Roll(dt);
    } else if (anim == Anim::Success) {
        // The first reel has finished, so its timer now serves as a clock in seconds. Roll set it
        // to 0 on the way into Success.
        lines[0].timer += dt;
        if (lines[0].timer > SUCCESS_WAIT) {
            AudioManager::Instance().PlaySound(AudioConst::SLOT_MACHINE_SUCCESS);
            CreateGashapon();
            createItemId.clear();
            StopAnim();
        }
    }
    BlinkTopLights(dt);
}

void SlotMachineItem::Shake(float dt) {
    if (!isShake) return;
    // The timer gains 6 a second, so the squash lasts about a sixth of a second. The model grows
    // to at most 1.05 wide and 0.95 high, then snaps back to its normal scale.
    shakeTimer = std::min(shakeTimer + SHAKE_SPEED * dt, 1.0f);
    float squash = SHAKE_SIZE * shakeTimer;
    if (model) model->SetLocalScale(glm::vec2(1 + squash, 1 - squash));
    if (shakeTimer < 1) return;
    isShake = false;
    SetAllCollidersEnabled(true);
    if (model) model->SetLocalScale(glm::vec2(1.0f));
}

void SlotMachineItem::Roll(float dt) {
    RunLine(lines[0], dt);
    // Each reel waits for the one before it to pass 3.5 units, about 1.1 seconds after that one's
    // start. All follow the same speed curve, so the third arrives last and its timer alone ends
    // the roll.
    if (lines[0].timer > NEXT_LINE) RunLine(lines[1], dt);
    if (lines[1].timer > NEXT_LINE) RunLine(lines[2], dt);
    if (lines[2].timer < ROLL_TIME) return;
    for (Line& line : lines) ResetLine(line);
    if (createItemId.empty()) {
        AudioManager::Instance().PlaySound(AudioConst::SLOT_MACHINE_FAILURE);
        StopAnim();
        return;
    }
    anim = Anim::Success;
    lines[0].timer = 0;
}

// From rest a reel reaches 7.8 in 1.3 seconds, after about 5 units. Slowing to 2 takes 5.8 seconds
// and some 28.4 units, and the last 5.5 units go by at the slowest speed, so a reel runs for
// nearly 10 seconds. The clamp to ROLL_TIME makes it stop at exactly 39, however long the last
// frame was.
void SlotMachineItem::RunLine(Line& line, float dt) {
    if (line.speedUp) {
        line.speed = std::min(line.speed + SPEED_UP * dt, MAX_SPEED);
        line.speedUp = line.speed < MAX_SPEED;
    } else {
        line.speed = std::max(line.speed - SLOW_DOWN * dt, MIN_SPEED);
    }
    if (line.timer >= ROLL_TIME) return;
    line.timer = std::min(line.timer + line.speed * dt, ROLL_TIME);
    UpdateLine(line);
}

// The strip slides down; each unit of travel its bottom picture goes back on top, so that three always show.
void SlotMachineItem::UpdateLine(Line& line) {
    engine::Node* strip = line.strip.Get();
    // A missing or incomplete strip is not moved, but RunLine has already advanced the timer, so
    // the spin still comes to its end.
    if (!strip || strip->ChildCount() != LINES) return;
    strip->SetLocalPosition(glm::vec2(strip->LocalPosition().x, LINE_Y - ICON_STEP * line.timer));
    float whole = std::floor(line.timer);
    int unit = static_cast<int>(whole);
    // counter starts at -1, so the first recycling comes at 0.4 of travel, in unit 0. Raising it
    // to the unit's number makes later frames of the same unit stop here.
    if (line.timer - whole < RECYCLE_AT || line.counter >= unit) return;
    engine::Node* bottom = strip->Child(LINES - 1);
    // The new place is measured from the current top picture, so this must be read before the
    // sibling order changes. The pictures climb within the strip by as much as the strip sinks,
    // which keeps them in view.
    bottom->SetLocalPosition(glm::vec3(0.0f, strip->Child(0)->LocalPosition().y + ICON_STEP, 0.0f));
    bottom->SetSiblingIndex(0);
    if (unit == FRESH_FROM || unit == FRESH_TO)
        ShowIcon(bottom, FreshIcon(line));
    else if (unit == STOP_ICON_AT)
        ShowIcon(bottom, line.newIcon);
    line.counter++;
}

int SlotMachineItem::FreshIcon(const Line& line) const {
    std::vector<std::string> shown;
    // All three pictures count as shown, including the one about to be replaced, so the new
    // picture differs from what was there whenever a prize picture outside the strip exists.
    for (engine::Node* icon : line.strip->Children())
        if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite)
            shown.push_back(renderer->sprite->name);
    return SlotDraw::NotShown(iconNames, shown);
}

void SlotMachineItem::ShowIcon(engine::Node* slot, int icon) const {
    auto* renderer = slot->GetComponent<engine::SpriteRenderer>();
    const engine::SpriteRenderer* picture = itemIcons[static_cast<size_t>(icon)].Get();
    if (renderer && picture) renderer->sprite = picture->sprite;
}

void SlotMachineItem::ResetLine(Line& line) {
    engine::Node* strip = line.strip.Get();
    if (!strip) return;
    // The strip has sunk 39 times 0.5, or 19.5, and its pictures have climbed as far within it.
    // Putting both back leaves the view unchanged and keeps the offsets from growing with each
    // spin. The children go to 0.5, 0 and -0.5 from top to bottom.
    strip->SetLocalPosition(glm::vec2(strip->LocalPosition().x, LINE_Y));
    for (size_t i = 0; i < strip->ChildCount(); ++i)
        strip->Child(i)->SetLocalPosition(glm::vec3(0.0f, ICON_STEP * (1.0f - static_cast<float>(i)), 0.0f));
}

void SlotMachineItem::BlinkTopLights(float dt) {
    if (topLights.empty()) return;
    lightTimer += dt;
    if (lightTimer < TOP_LIGHT_SECONDS) return;
    lightTimer = 0;
    // Only lights that were found are in the list, so the round adapts to their number: three
    // lights take 0.6 seconds.
    topLightIndex = (topLightIndex + 1) % static_cast<int>(topLights.size());
    if (FrameAnimation* top = topLights[static_cast<size_t>(topLightIndex)].Get()) top->Play();
}

void SlotMachineItem::StopAnim() {
    anim = Anim::Static;
    for (FrameAnimation* light : {leftLight.Get(), rightLight.Get()}) {
        if (!light) continue;
        light->Stop();
        light->GotoFirstFrame();
    }
    RemoveAudioPlayer();
}

void SlotMachineItem::CreateGashapon() {
    // A tap does not ask MakerRule, so the limit is applied here: a winning spin at the limit
    // plays out in full but brings no capsule.
    if (createItemId.empty() || !MakerRule::CanMake(*this)) return;
    BaseItem* prize = ItemMaking::Make(*this, createItemId, glm::vec2(GetNode()->Position()) + PRIZE_OFFSET);
    if (!prize) return;
    AttachItem(prize, DepthType::Ahead, AttachType::Place, false);
    if (prize->Depth()) prize->Depth()->SortBaseNode();
    glm::vec3 at = prize->GetNode()->Position();
    ItemMaking::Pop(at + PUFF_OFFSET, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(at + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
}
