/*
 * Builds and runs the town map. OnLoaded sets up the scrolling area, gathers the picture's parts,
 * wires the buttons and then colours everything for day or night by the local hour. Listeners that
 * need the view reach it through `life`, which the destructor empties. Holding the reset button
 * runs one task for its scale and one for its fill, and counters retire the older ones; a full
 * ring asks for the stored town to be wiped and leads on to the icon's spin. Destroy stores the
 * scroll position for the next visit.
 */
#include "scene/screens/map_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/save_manager.h"
#include "data/scene_model.h"
#include "engine/engine.h"
#include "engine/local_time.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/ui_event_trigger.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_scroll_view.h"
#include "framework/audio/audio_manager.h"
#include "framework/behaviours/button_object.h"
#include "framework/behaviours/press_feedback.h"
#include "framework/consts/audio_const.h"
#include "scene/screens/screen_changer.h"
#include "scene/townmap/map_view_cable_car.h"
#include "scene/townmap/map_view_car_manager.h"
#include "scene/townmap/map_view_cat.h"
#include "scene/townmap/map_view_character.h"
#include "scene/townmap/map_view_clound.h"
#include "scene/townmap/map_view_sun_moon.h"

namespace {

using engine::PointerEventType;

constexpr const char* RESET_RELEASE_SOUND = "sound_btn_reset_2";

struct Place {
    std::string_view button;
    SceneType scene;
};
// The storeys of the hospital from the ground up are the buttons C, B, D, E and F; the park is A.
constexpr std::string_view PARK_BUTTON = "BtnSceneA";
// Each name is a node path below the scrolling area. StoreysOnScreen, SetUpPlaceButtons and
// OnPlaceClicked all go by this table, so a storey listed here without its node loses its button
// and also makes FirstScrollX fall back to START_SCROLL_X.
constexpr std::array<Place, 6> PLACES{{
    {PARK_BUTTON, SceneType::SCENE_6},
    {"BtnSceneB", SceneType::SCENE_2},
    {"BtnSceneC", SceneType::SCENE_1},
    {"BtnSceneD", SceneType::SCENE_3},
    {"BtnSceneE", SceneType::SCENE_4},
    {"BtnSceneF", SceneType::SCENE_5},
}};

constexpr float STOREY_MARGIN = 8.0f;  // screen pixels between a storey and the edge of the screen

struct Tint {
    engine::Color day;
    engine::Color night;
    engine::Color For(bool isDay) const { return isDay ? day : night; }
};
using engine::Color;
constexpr Tint SKY{Color::FromBytes(125, 174, 244), Color::FromBytes(34, 37, 91)};
constexpr Tint WATER{Color::FromBytes(148, 235, 255), Color::FromBytes(108, 150, 255)};
constexpr Tint LIGHT1{Color::FromBytes(128, 179, 245), Color::FromBytes(35, 39, 97)};
constexpr Tint LIGHT2{Color::FromBytes(134, 186, 245), Color::FromBytes(61, 76, 123)};
constexpr Tint SHADOW{Color::FromBytes(156, 207, 249), Color::FromBytes(89, 88, 137)};
constexpr Tint TOP_LINE{Color::FromBytes(86, 130, 175), Color::FromBytes(86, 86, 132)};
constexpr Tint LINE{Color::FromBytes(111, 161, 232), Color::FromBytes(61, 61, 119)};

engine::UIImage* ImageOf(engine::Node* node) {
    return node ? node->GetComponent<engine::UIImage>() : nullptr;
}

void Paint(const engine::Handle<engine::UIImage>& image, const Tint& tint, bool day) {
    if (engine::UIImage* i = image.Get()) i->color = tint.For(day);
}

/// Every descendant that is active in the scene, parents before children.
void ActiveDescendants(engine::Node* node, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        out.push_back(child);
        ActiveDescendants(child, out);
    }
}

}  // namespace

MapView::MapView(ScreenChanger& controller)
    : BaseView(PATH, NAME), clr(controller), life(std::make_shared<MapView*>(this)) {}

// Listeners hold their own shares of `life`, so the pointer in it can still be read when the view
// is gone; null there makes them do nothing.
MapView::~MapView() {
    *life = nullptr;
    if (AudioPlayer* player = resetAudioPlayer.Get()) AudioManager::Instance().RemoveAudio(player);
}

void MapView::Destroy() {
    // Read before the base closes the screen, since the scroll view belongs to the copy that is
    // thrown away. SetUpScrollView starts from this value next time.
    if (engine::UIScrollView* scroll = scrollRect.Get())
        SceneModel::Instance().mapViewScrollX = scroll->NormalizedPosition().x;
    BaseView::Destroy();
}

void MapView::OnLoaded() {
    SetUpScrollView();
    CollectPicture();
    SetUpPlaceButtons();
    SetUpDecorations();
    SetUpResetButton();
    SetUpLampSwitch();
    SetUpBackButton();
    mask.Reset(ImageOf(GetChild("Mask")));
    sky.Reset(ImageOf(GetChild("Sky")));
    int hour = engine::LocalTime::Now().hour;
    // Comes after the parts are gathered, since it paints and switches what the handles and lists
    // hold. Both limits are included, so the last day hour counts until its final minute.
    IsSunVisibled(hour >= DAY_FIRST_HOUR && hour <= DAY_LAST_HOUR);
    glm::vec2 screen(engine::Engine::Get().Config().screenSize);
    float aspect = screen.x / screen.y;
    // Limits for OnScrollChanged as normalized positions, 0 at the left end and 1 at the right.
    // The right one is an offset from 1, and both offsets go with the shape of the screen.
    leftBorad = aspect * LEFT_BOARD_PER_ASPECT;
    rightBoard = aspect * RIGHT_BOARD_PER_ASPECT + 1.0f;
    if (engine::Node* area = Area())
        if (engine::Node* cableCar = area->Find("CableCar")) cableCar->AddComponent<MapViewCableCar>();
    AudioManager::Instance().PlayMusic(AudioConst::MAIN_SCENE);
}

void MapView::SetUpScrollView() {
    engine::Node* window = GetChild("ScrollView");
    engine::Node* area = GetChild("ScrollView/Area");
    if (!window || !area) return;
    // The drawing gives the area the picture's whole extent, which scrolls.
    scrollArea.Reset(area);
    auto* scroll = window->AddComponent<engine::UIScrollView>();
    scroll->content.Reset(area);
    scroll->horizontal = true;
    scroll->vertical = false;
    scrollRect.Reset(scroll);
    float stored = SceneModel::Instance().mapViewScrollX;
    scroll->SetHorizontalNormalizedPosition(stored == SceneModel::MAP_VIEW_SCROLL_UNSET ? FirstScrollX() : stored);
    // Added only after the start position is set, so that FirstScrollX can move to 0 and 1 to
    // measure without OnScrollChanged pulling it back.
    scroll->AddValueChangedListener([guard = life](glm::vec2 position) {
        if (MapView* self = *guard) self->OnScrollChanged(position);
    });
}

// The box around all storeys, the park left out: boxes from 100 to 300 and from 250 to 500 give
// 100 to 500. One storey without a layout makes the whole result empty, as a partial box would
// mislead FirstScrollX.
std::optional<engine::UIBox> MapView::StoreysOnScreen() const {
    engine::Node* area = Area();
    if (!area) return std::nullopt;
    std::optional<engine::UIBox> all;
    for (const Place& place : PLACES) {
        if (place.button == PARK_BUTTON) continue;
        engine::Node* image = area->Find(std::string(place.button) + "/Image");
        std::optional<engine::UILayout> layout = image ? engine::LayoutOf(image) : std::nullopt;
        if (!layout) return std::nullopt;
        engine::UIBox box = layout->ScreenBounds();
        if (all) {
            box.min = glm::min(box.min, all->min);
            box.max = glm::max(box.max, all->max);
        }
        all = box;
    }
    return all;
}

// Finds the position nearest to START_SCROLL_X that shows the storeys whole. scrollRect must be
// filled before the call. Measuring leaves the scroll view at position 1, so the caller must set
// the result.
float MapView::FirstScrollX() {
    engine::UIScrollView* scroll = scrollRect.Get();
    std::optional<engine::UILayout> window = engine::LayoutOf(scroll->GetNode());
    // The storeys move on the screen in step with the position: where they stand at both ends gives the rest.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    std::optional<engine::UIBox> atStart = StoreysOnScreen();
    scroll->SetHorizontalNormalizedPosition(1.0f);
    std::optional<engine::UIBox> atEnd = StoreysOnScreen();
    if (!window || !atStart || !atEnd) return START_SCROLL_X;
    float travel = atEnd->min.x - atStart->min.x;  // screen pixels from position 0 to 1, leftwards
    // No movement would divide by zero below, and movement to the right would swap the meaning of
    // the two bounds.
    if (travel >= 0.0f) return START_SCROLL_X;
    engine::UIBox screen = window->ScreenBounds();
    // On a screen from 0 to 1280, with storeys from 900 to 2000 at the start and a travel of
    // -1000, showsLeft is (8 - 900) / -1000 = 0.892 and showsRight is (1272 - 2000) / -1000 =
    // 0.728. A start below 0.728 is raised to it, one above 0.892 is lowered to that, and one
    // between stays.
    float showsLeft = (screen.min.x + STOREY_MARGIN - atStart->min.x) / travel;   // the most that shows the left side
    float showsRight = (screen.max.x - STOREY_MARGIN - atStart->max.x) / travel;  // the least that shows the right
    // The left side last, so that it is the one seen when the storeys are wider than the screen.
    return std::min(std::max(START_SCROLL_X, showsRight), showsLeft);
}

void MapView::OnScrollChanged(glm::vec2 position) {
    engine::UIScrollView* scroll = scrollRect.Get();
    if (!scroll) return;
    // Exactly on a limit neither test holds, so a correction that reaches this listener again is
    // left alone.
    if (position.x < leftBorad)
        scroll->SetHorizontalNormalizedPosition(leftBorad);
    else if (position.x > rightBoard)
        scroll->SetHorizontalNormalizedPosition(rightBoard);
}

// Names sort the parts: a tower with an A in its name is shown by day and the others by night, and
// a line starting with 1 gets the top line's colour. A missing part leaves an empty handle or
// list, which IsSunVisibled passes over.
void MapView::CollectPicture() {
    engine::Node* area = Area();
    if (!area) return;
    water.Reset(ImageOf(area->Find("Water")));
    if (engine::Node* shadow = area->Find("Shadow"))
        for (engine::Node* child : shadow->Children())
            if (engine::UIImage* image = ImageOf(child)) shadows.emplace_back(image);
    if (engine::Node* tower = area->Find("Tower"))
        for (engine::Node* child : tower->Children())
            (child->Name().find('A') != std::string::npos ? tower1s : tower2s).emplace_back(child);
    if (engine::Node* line = area->Find("Line"))
        for (engine::Node* child : line->Children())
            if (engine::UIImage* image = ImageOf(child))
                (child->Name().starts_with('1') ? topLines : lines).emplace_back(image);
    light1.Reset(ImageOf(area->Find("Light1")));
    light2.Reset(ImageOf(area->Find("Light2")));
}

void MapView::SetUpPlaceButtons() {
    engine::Node* area = Area();
    if (!area) return;
    for (const Place& place : PLACES) {
        engine::Node* button = area->Find(place.button);
        engine::Node* image = button ? button->Find("Image") : nullptr;
        if (!image) {
            engine::Log::Warning("{} has no place button {}", NAME, place.button);
            continue;
        }
        // The zoom sits on the button while its Image child takes the pointer, so the listener
        // passes the image and OnPlaceClicked goes up to the parent.
        auto* zoom = button->AddComponent<ButtonObject>();
        zoom->InitParams(PLACE_ZOOM_X, PLACE_ZOOM_Y, REST_SCALE, REST_SCALE);
        engine::Handle<ButtonObject> held(zoom);
        btns.push_back(held);
        // Only presses, releases and clicks are taken here: a drag that starts on a place still scrolls the map.
        auto& trigger = engine::UIEventTrigger::Of(image);
        AddPressFeedback(trigger, held);
        engine::Handle<engine::Node> clicked(image);
        trigger.AddListener(PointerEventType::Click, [guard = life, clicked](const engine::PointerEvent&) {
            if (MapView* self = *guard) self->OnPlaceClicked(clicked.Get());
        });
    }
}

// A click on BtnSceneC/Image goes to the parent BtnSceneC, which the table pairs with SCENE_1. An
// image that has gone meanwhile arrives as null and changes nothing.
void MapView::OnPlaceClicked(engine::Node* image) {
    engine::Node* button = image ? image->Parent() : nullptr;
    if (!button) return;
    for (const Place& place : PLACES)
        if (button->Name() == place.button) {
            clr.ChangeScene(place.scene);
            return;
        }
}

void MapView::SetUpDecorations() {
    engine::Node* area = Area();
    if (!area) return;
    std::vector<engine::Node*> found;
    // Listed first, so that no component is added during the walk. Nodes hidden at this moment get
    // none. CableCar fits none of the prefixes; OnLoaded sees to it.
    ActiveDescendants(area, found);
    for (engine::Node* node : found) {
        const std::string& name = node->Name();
        if (name.starts_with("Character"))
            node->AddComponent<MapViewCharacter>();
        else if (name.starts_with("Cars"))
            node->AddComponent<MapViewCarManager>();
        else if (name.starts_with("Cat"))
            node->AddComponent<MapViewCat>();
        else if (name.starts_with("Clound"))
            node->AddComponent<MapViewClound>();
    }
}

void MapView::SetUpResetButton() {
    engine::Node* button = GetChild("BtnReset");
    if (!button) return;
    btnReset.Reset(button);
    btnResetIcon.Reset(button->Find("Icon"));
    // A radial fill, empty as drawn, that goes round as the button is held.
    btnResetBG.Reset(ImageOf(button->Find("FillBG")));
    auto& trigger = engine::UIEventTrigger::Of(button);
    trigger.AddListener(PointerEventType::Down, [guard = life](const engine::PointerEvent&) {
        if (MapView* self = *guard) self->OnResetDown();
    });
    // One hold may end with both Up and Exit; OnResetUp clears its flag the first time, so the
    // second does nothing.
    auto letGo = [guard = life](const engine::PointerEvent&) {
        if (MapView* self = *guard) self->OnResetUp();
    };
    trigger.AddListener(PointerEventType::Up, letGo);
    trigger.AddListener(PointerEventType::Exit, letGo);
}

void MapView::SetUpLampSwitch() {
    engine::Node* area = Area();
    engine::Node* lamp = area ? area->Find("BtnLight") : nullptr;
    engine::Node* glow = lamp ? lamp->Find("Image") : nullptr;
    if (!glow) {
        engine::Log::Warning("{} has no lamp switch", NAME);
        return;
    }
    // Only switches on: a lamp stored as off stays as drawn.
    if (SaveManager::Instance().IsMapViewLampOpen()) glow->SetActive(true);
    engine::Handle<engine::Node> light(glow);
    // This listener needs the glow's handle and the singletons but not the view, so it carries no
    // `life`. The state it saves is the one after the switch.
    engine::UIEventTrigger::Of(lamp).AddListener(PointerEventType::Click, [light](const engine::PointerEvent&) {
        engine::Node* shown = light.Get();
        if (!shown) return;
        shown->SetActive(!shown->ActiveSelf());
        AudioManager::Instance().PlaySound(AudioConst::LAMP_OPEN_CLOSE);
        SaveManager::Instance().SetMapViewLampOpen(shown->ActiveSelf());
    });
}

void MapView::SetUpBackButton() {
    engine::Node* back = GetChild("BtnBack");
    if (!back) return;
    auto* zoom = back->AddComponent<ButtonObject>();
    zoom->InitParams(BACK_ZOOM, BACK_ZOOM, REST_SCALE, REST_SCALE);
    engine::Handle<ButtonObject> held(zoom);
    auto& trigger = engine::UIEventTrigger::Of(back);
    AddPressFeedback(trigger, held);
    trigger.AddListener(PointerEventType::Click, [guard = life](const engine::PointerEvent&) {
        if (MapView* self = *guard) self->clr.ChangeScene(SceneType::MAIN_VIEW);
    });
}

void MapView::IsSunVisibled(bool day) {
    isSun = day;
    Paint(sky, SKY, day);
    Paint(water, WATER, day);
    Paint(light1, LIGHT1, day);
    Paint(light2, LIGHT2, day);
    for (const auto& image : shadows) Paint(image, SHADOW, day);
    for (const auto& image : topLines) Paint(image, TOP_LINE, day);
    for (const auto& image : lines) Paint(image, LINE, day);
    for (const auto& node : tower1s)
        if (node) node->SetActive(day);
    for (const auto& node : tower2s)
        if (node) node->SetActive(!day);
    engine::Node* area = Area();
    if (!area) return;
    engine::Node* sun = area->Find("Sun");
    engine::Node* moon = area->Find("Moon");
    if (sun) sun->SetActive(day);
    if (moon) moon->SetActive(!day);
    engine::Node* shown = day ? sun : moon;
    // Only the body on show gets the component, and a repeated call does not add a second one.
    if (shown && !shown->GetComponent<MapViewSunMoon>()) shown->AddComponent<MapViewSunMoon>();
}

void MapView::OnResetDown() {
    // The flag is up while the ring fills and again while it drains, so a press in that time
    // starts nothing.
    if (isBtnResetFillAnimPlaying) return;
    isInBtnResetArea = true;
    AudioManager& audio = AudioManager::Instance();
    if (!resetAudioPlayer)
        if (engine::Node* copy = View()) resetAudioPlayer.Reset(audio.CreateAudioPlayer(copy, false));
    if (AudioPlayer* player = resetAudioPlayer.Get()) audio.PlayAudio(AudioConst::RESET, false, player);
    StartZoom(true);
    StartFill(true);
}

void MapView::OnResetUp() {
    if (!isInBtnResetArea) return;
    isInBtnResetArea = false;
    ExitBtnReset();
}

void MapView::ExitBtnReset() {
    AudioManager& audio = AudioManager::Instance();
    // The release sound takes over the player of the hold sound; BtnResetZoom stops it once the
    // button is back at its smallest scale.
    if (AudioPlayer* player = resetAudioPlayer.Get()) {
        audio.StopAudio(player);
        audio.PlayAudio(RESET_RELEASE_SOUND, false, player);
    }
    StartZoom(false);
    StartFill(false);
}

// The counter retires the task before: if the press got run 1, the release gets run 2, and the
// first task sees on waking that 1 is no longer zoomRun and ends. Otherwise both would pull the
// scale in opposite ways.
void MapView::StartZoom(bool in) {
    isBtnResetAnimPlaying = false;
    StartTask(BtnResetZoom(in, ++zoomRun));
}

// For a release the flag drops at once, and BtnResetUnfill raises it again when it starts to
// drain; AfterReset allows for that gap.
void MapView::StartFill(bool fill) {
    isBtnResetFillAnimPlaying = fill;
    StartTask(fill ? BtnResetFill(++fillRun) : BtnResetUnfill(++fillRun));
}

engine::Task MapView::BtnResetZoom(bool in, unsigned run) {
    co_await engine::EndOfFrame();
    if (run != zoomRun || !btnReset) co_return;
    isBtnResetAnimPlaying = true;
    // Starts from the present scale, so a release halfway turns round without a jump. The scale
    // changes by 1 a second and is clamped on arrival.
    float scale = btnReset->LocalScale().x;
    while (View() && btnReset && isBtnResetAnimPlaying && run == zoomRun) {
        float dt = engine::Time::Delta();
        scale += in ? dt : -dt;
        bool arrived = in ? scale >= BTN_RESET_MAX_SCALE : scale <= BTN_RESET_MIN_SCALE;
        if (arrived) scale = in ? BTN_RESET_MAX_SCALE : BTN_RESET_MIN_SCALE;
        SetScale(btnReset.Get(), scale);
        if (arrived) {
            isBtnResetAnimPlaying = false;
            if (!in)
                if (AudioPlayer* player = resetAudioPlayer.Get()) AudioManager::Instance().StopAudio(player);
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

// The ring gains 1 a second: 0.25 s of holding fills a quarter, and from empty about one second
// leads to the reset. Letting go earlier drops the flag and moves fillRun on, which ends the loop
// before that.
engine::Task MapView::BtnResetFill(unsigned run) {
    co_await engine::EndOfFrame();
    if (!btnResetBG || !btnResetIcon) co_return;
    float amount = btnResetBG->fillAmount;
    float angle = btnResetIcon->LocalRotation();
    while (View() && btnResetBG && btnResetIcon && isBtnResetFillAnimPlaying && run == fillRun) {
        float dt = engine::Time::Delta();
        amount += dt;
        angle += FILL_SPIN * dt;
        if (amount < 1.0f) {
            btnResetBG->fillAmount = amount;
            btnResetIcon->SetLocalRotation(angle);
            co_await engine::EndOfFrame();
            continue;
        }
        btnResetBG->fillAmount = 1.0f;
        btnResetIcon->SetLocalRotation(0.0f);
        // The finger that held it on may now let go: its release does nothing more.
        isInBtnResetArea = false;
        // The flash says the town is new; when the stored town could not be deleted it stays, and so does the screen.
        if (SceneModel::Instance().ResetArchiveData())
            StartTask(SuccessFlash());
        else
            engine::Log::Error("{}: the stored town could not be wiped", NAME);
        // The flag is still up here, so OnResetDown refuses a new press while the button grows.
        co_await AfterReset();
        co_return;
    }
}

engine::Task MapView::AfterReset() {
    if (engine::Node* button = btnReset.Get()) {
        float scale = button->LocalScale().x;
        float target = scale * RESET_GROWTH;
        while (View() && btnReset && scale < target) {
            co_await engine::EndOfFrame();
            scale = std::min(target, scale + RESET_GROWTH_SPEED * engine::Time::Delta());
            SetScale(btnReset.Get(), scale);
        }
    }
    ExitBtnReset();
    // BtnResetUnfill raises the flag only at the end of a frame; asked at once, the next line
    // would find it down, and the spin would start while the ring drains.
    co_await engine::WaitSeconds(PAUSE_BEFORE_SPIN);
    co_await engine::WaitUntil([this] { return !isBtnResetFillAnimPlaying; });
    rotateTime = 0.0f;
    while (View() && btnResetIcon && rotateTime < BACK_SPIN_SECONDS) {
        btnResetIcon->SetLocalRotation(BACK_SPIN * rotateTime);
        rotateTime += engine::Time::Delta();
        co_await engine::EndOfFrame();
    }
    if (engine::Node* icon = btnResetIcon.Get()) icon->SetLocalRotation(0.0f);
    if (engine::UIImage* cover = mask.Get()) cover->GetNode()->SetActive(false);
}

engine::Task MapView::BtnResetUnfill(unsigned run) {
    co_await engine::EndOfFrame();
    if (run != fillRun || !btnResetBG || !btnResetIcon) co_return;
    // Up until the ring is empty, which keeps OnResetDown shut and AfterReset waiting.
    isBtnResetFillAnimPlaying = true;
    float amount = btnResetBG->fillAmount;
    float angle = btnResetIcon->LocalRotation();
    while (View() && btnResetBG && btnResetIcon && run == fillRun) {
        float dt = engine::Time::Delta();
        amount -= UNFILL_SPEED * dt;
        angle -= UNFILL_SPIN * dt;
        if (amount <= 0.0f) {
            btnResetBG->fillAmount = 0.0f;
            btnResetIcon->SetLocalRotation(0.0f);
            isBtnResetFillAnimPlaying = false;
            co_return;
        }
        btnResetBG->fillAmount = amount;
        btnResetIcon->SetLocalRotation(angle);
        co_await engine::EndOfFrame();
    }
}

engine::Task MapView::SuccessFlash() {
    if (!mask) co_return;
    // Made transparent before it is shown, so the cover does not appear at its old alpha first.
    mask->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    mask->GetNode()->SetActive(true);
    for (float t = 0.0f; t < FLASH_SECONDS && mask;) {
        co_await engine::EndOfFrame();
        t += engine::Time::Delta();
        // The last frame may overshoot: a t of 1.1 times FLASH_SECONDS still gives 1. The mask is
        // asked again because the copy may have gone during the wait.
        if (mask) mask->color.a = std::min(t / FLASH_SECONDS, 1.0f);
    }
    co_await engine::WaitSeconds(FLASH_HOLD);
    for (float t = 0.0f; t < FLASH_SECONDS && mask;) {
        co_await engine::EndOfFrame();
        t += engine::Time::Delta();
        if (mask) mask->color.a = std::max(1.0f - t / FLASH_SECONDS, 0.0f);
    }
    if (mask) mask->GetNode()->SetActive(false);
}
