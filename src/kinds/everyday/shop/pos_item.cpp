/*
 * Shows an amount and runs it down to zero in two timed stages. SwipingCard stores the amount and
 * starts the pause; LateTick then advances the pause and the count-down, writing each step through
 * SetNumber, which keeps num and the digits the same.
 */
#include "kinds/everyday/shop/pos_item.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"

namespace {

constexpr float PAUSE_RATE = 4.0f;  // the pause before counting lasts a quarter second
constexpr float COUNT_RATE = 1.0f;  // the count-down lasts a second

}  // namespace

void POSItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    numTrans.Find(model.Get(), "Num", DigitReadout::MAX_DIGITS);
}

void POSItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    SetNumber(engine::Random::Int(MIN_NUM, MAX_NUM - 1));
}

void POSItem::SetNumber(int val) {
    num = std::clamp(val, 0, MAX_NUM - 1);
    numTrans.Show(num);
}

void POSItem::SwipingCard() {
    if (isPlayAnim) return;
    isPlayAnim = true;
    animStage = Stage::Pause;
    animTimer = 0;
    originalNum = num;
    AudioManager::Instance().PlaySound(AudioConst::POS);
}

void POSItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    float dt = engine::Time::Delta();
    if (animStage == Stage::Pause) {
        animTimer = std::min(animTimer + dt * PAUSE_RATE, 1.0f);
        if (animTimer >= 1.0f) {
            animStage = Stage::CountDown;
            animTimer = 0;
        }
        // Counting starts on the next tick with the timer at 0; time left over from the pause is
        // dropped.
        return;
    }
    animTimer = std::min(animTimer + dt * COUNT_RATE, 1.0f);
    // Worked out from originalNum rather than from num, so the cut-off fractions do not add up:
    // from 200, a timer of 0.25 shows 150 and a timer of 1 shows 0.
    SetNumber(static_cast<int>(std::lerp(static_cast<float>(originalNum), 0.0f, animTimer)));
    if (animTimer >= 1.0f) isPlayAnim = false;
}
