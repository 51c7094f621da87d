/*
 * Runs the title screen with tasks on its copy. OnLoaded gathers the children and starts MainLoop,
 * which sways the logo and pulses the buttons, and DownLoadText, which fetches a list and a
 * picture and shows the recommend button if both are usable. Pressing start clears
 * isStartAnimPlaying, which hands the button's scale from MainLoop to BtnStartZoom and makes later
 * presses do nothing. recommendUrl and isRecommendShown carry the download's result to the press
 * handler and to MainLoop.
 */
#include "scene/screens/main_view.h"

#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "engine/http/http_request.h"
#include "engine/http/web_address.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/platform/open_url.h"
#include "engine/render/graphics.h"
#include "engine/time.h"
#include "engine/ui/ui_event_trigger.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_graphics_painter.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "host/extra_button.h"
#include "scene/screens/screen_changer.h"

RecommendSource MainView::recommendSource{build_settings::RECOMMEND_URL, build_settings::RECOMMEND_NAME};

namespace {

/// One step of a swell that goes from `from` to `to` and back as the timer runs to 1 each way.
float Swell(float& timer, bool& growing, float speed, float from, float to) {
    // With speed 1.5 a half-swell takes two thirds of a second. Growing from 0.9 to 1.1 with the
    // timer at 0.5, a frame of 0.1 s moves it to 0.65 and gives 0.9 + 0.2 * 0.65 = 1.03. The
    // caller owns timer and direction, so each button keeps its own rhythm.
    timer += speed * engine::Time::Delta();
    float scale = growing ? engine::Lerp(from, to, timer) : engine::Lerp(to, from, timer);
    if (timer >= 1.0f) {
        timer = 0.0f;
        growing = !growing;
    }
    return scale;
}

/// A picture from the bytes of a PNG or JPEG; none without a display or when the bytes are no picture.
std::shared_ptr<engine::Texture> PictureFromBytes(std::span<const std::byte> bytes, const std::string& name) {
    engine::Graphics* graphics = engine::Graphics::Find();
    if (!graphics || bytes.empty()) return nullptr;
    return graphics->GetDisplay().TextureFromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), name);
}

}  // namespace

MainView::MainView(ScreenChanger& controller) : BaseView(PATH, NAME), clr(controller) {}

void MainView::OnLoaded() {
    mask.Reset(GetChild("Mask"));
    logo.Reset(GetChild("Logo"));
    bgIcon.Reset(GetChild("BGIcon"));
    btnStart.Reset(GetChild("BtnStart"));
    btnRecommend.Reset(GetChild("BtnRecommend"));
    // The drawn positions are kept before the loop starts: the sway is added to these each frame,
    // not to the current position, so the offsets do not pile up.
    if (engine::Node* n = logo.Get()) logoX = n->LocalPosition().x;
    if (engine::Node* n = bgIcon.Get()) bgIconX = n->LocalPosition().x;
    if (engine::Node* n = btnStart.Get())
        engine::UIEventTrigger::Of(n).AddListener(engine::PointerEventType::Down,
                                                  [this](const engine::PointerEvent&) { OnStartPressed(); });
    if (engine::Node* n = btnRecommend.Get())
        engine::UIEventTrigger::Of(n).AddListener(engine::PointerEventType::Down,
                                                  [this](const engine::PointerEvent&) { OnRecommendPressed(); });
    ExtraButton::Attach(GetChild("HostButtons"));
    StartTask(MainLoop());
    StartTask(DownLoadText());
    AudioManager::Instance().PlayMusic(AudioConst::MAIN_VIEW);
}

engine::Task MainView::MainLoop() {
    while (View()) {
        co_await engine::EndOfFrame();
        if (!View()) co_return;
        // The logo and the icon behind it sway against each other, a sweep every three seconds.
        logoAnimTimer += engine::Time::Delta() / LOGO_SWEEP_SECONDS;
        // The timer starts at 0.5 on the backward sweep, where both offsets are 0, so nothing
        // jumps at first. At 0.75 the logo is at 20 - 40 * 0.75 = -10 and the icon at -30 + 60 *
        // 0.75 = 15.
        float t = logoAnimTimer;
        float logoOffset =
            logoForward ? engine::Lerp(MIN_LOGO_X, MAX_LOGO_X, t) : engine::Lerp(MAX_LOGO_X, MIN_LOGO_X, t);
        float iconOffset =
            logoForward ? engine::Lerp(MAX_BG_ICON_X, MIN_BG_ICON_X, t) : engine::Lerp(MIN_BG_ICON_X, MAX_BG_ICON_X, t);
        if (logoAnimTimer >= 1.0f) {
            logoAnimTimer = 0.0f;
            logoForward = !logoForward;
        }
        if (engine::Node* n = logo.Get()) n->SetLocalPosition(glm::vec2(logoX + logoOffset, n->LocalPosition().y));
        if (engine::Node* n = bgIcon.Get()) n->SetLocalPosition(glm::vec2(bgIconX + iconOffset, n->LocalPosition().y));

        if (isRecommendShown)
            SetScale(btnRecommend.Get(),
                     Swell(recommendTimer, recommendGrowing, PULSE_SPEED, RECOMMEND_MIN_VAL, RECOMMEND_MAX_VAL));
        if (isStartAnimPlaying)
            SetScale(btnStart.Get(),
                     Swell(startTimer, startGrowing, PULSE_SPEED, BTN_START_MIN_VAL, BTN_START_MAX_VAL));
    }
}

void MainView::OnStartPressed() {
    if (!isStartAnimPlaying) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    isStartAnimPlaying = false;
    if (engine::Node* n = mask.Get()) n->SetActive(true);
    StartTask(BtnStartZoom());
}

// From a scale of 1.0 the button reaches 1.3 in about 0.3 s and then needs about 1.3 s to vanish.
// The handle is read anew after each wait, because the change of screen may take the button away
// meanwhile.
engine::Task MainView::BtnStartZoom() {
    // Grows to its target, asks for the town map, then shrinks away behind the curtain.
    while (engine::Node* button = btnStart.Get()) {
        float scale = button->LocalScale().x + BTN_START_ZOOM_SPEED * engine::Time::Delta();
        if (scale >= BTN_START_TARGET_VAL) {
            SetScale(button, BTN_START_TARGET_VAL);
            clr.ChangeScene(SceneType::MAP_VIEW);
            break;
        }
        SetScale(button, scale);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    while (engine::Node* button = btnStart.Get()) {
        float scale = button->LocalScale().x - BTN_START_ZOOM_SPEED * engine::Time::Delta();
        SetScale(button, std::max(scale, 0.0f));
        if (scale <= 0.0f) co_return;
        co_await engine::NextFrame();
    }
}

void MainView::OnRecommendPressed() {
    // The link came from the network: it goes only to the platform's own browser call, which takes web addresses
    // alone.
    if (!recommendUrl.empty()) engine::OpenUrl(recommendUrl);
}

engine::Task MainView::DownLoadText() {
    if (recommendSource.listUrl.empty() || recommendSource.entryName.empty()) co_return;
    engine::HttpRequest list(recommendSource.listUrl);
    // The request lives in this task's frame, so the reference in the wait stays good while the
    // task is suspended. The copy may be gone afterwards, hence the check of View().
    co_await engine::WaitUntil([&list] { return list.IsDone(); });
    if (list.IsError() || !View()) co_return;
    // Parsing without exceptions: broken text gives a discarded value, which is no array and ends
    // the task below.
    nlohmann::json entries = nlohmann::json::parse(list.Text(), nullptr, false);
    list.Release();
    recommendUrl.clear();
    if (!entries.is_array()) co_return;
    std::string image;
    std::string link;
    for (const nlohmann::json& entry : entries) {
        // A missing name reads as null and matches nothing. The first match decides, even when its
        // image or link is missing; later entries of the same name are not tried.
        if (!entry.is_object() || entry.value("name", nlohmann::json()) != recommendSource.entryName) continue;
        if (entry.contains("image") && entry["image"].is_string()) image = entry["image"].get<std::string>();
        if (entry.contains("url") && entry["url"].is_string()) link = entry["url"].get<std::string>();
        break;
    }
    // Only web addresses are followed: anything else the list names is no button at all.
    if (!engine::IsWebAddress(image) || !engine::IsWebAddress(link)) co_return;
    engine::HttpRequest picture(image, engine::HTTP_PICTURE);
    co_await engine::WaitUntil([&picture] { return picture.IsDone(); });
    if (picture.IsError() || !View()) co_return;
    std::shared_ptr<engine::Texture> texture = PictureFromBytes(picture.Bytes(), image);
    picture.Release();
    if (!texture) co_return;
    recommendUrl = link;
    ShowRecommend(std::move(texture));
}

void MainView::ShowRecommend(std::shared_ptr<engine::Texture> picture) {
    engine::Node* button = btnRecommend.Get();
    auto* image = button ? button->GetComponent<engine::UIImage>() : nullptr;
    if (!image) return;
    // The whole picture, in the card's drawn place and size.
    glm::vec2 size = image->sprite.size;
    image->sprite = engine::UISpriteOf(picture);
    // The new sprite replaced the size as well, so the drawn one is put back.
    image->sprite.size = size;
    image->color = engine::Color{};
    button->SetActive(true);
    // From its next pass on, MainLoop pulses the button.
    isRecommendShown = true;
}
