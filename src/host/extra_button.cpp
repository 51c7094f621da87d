/*
 * Copies a drawing of four buttons onto a screen's node, wires them to the bridge and keeps the
 * visible ones packed to the right. The bridge switches their visibility without telling this
 * component, so LateTick compares it with the last layout and moves buttons only after a change.
 * The order given by Buttons() is shared by the visibility flags and the placing loop.
 */
#include "host/extra_button.h"

#include <algorithm>

#include "engine/node.h"
#include "host/ad_manager.h"
#include "host/host_button.h"
#include "host/host_canvas.h"

ExtraButton* ExtraButton::Attach(engine::Node* place) {
    if (!place) return nullptr;
    // A place wears one set of buttons, however often it is asked.
    if (engine::Node* existing = place->Find(NAME))
        if (auto* buttons = existing->GetComponent<ExtraButton>()) return buttons;
    engine::Node* copy = HostCanvas::Copy(PATH, place);
    if (!copy) return nullptr;
    copy->SetName(NAME);
    return copy->AddComponent<ExtraButton>();
}

void ExtraButton::OnCreate() {
    engine::Node* root = GetNode();
    privacyBtn.Reset(root->Find("PrivacyBtn"));
    moreGameBtn.Reset(root->Find("MoreGameBtn"));
    addIconBtn.Reset(root->Find("AddIconBtn"));
    quitBtn.Reset(root->Find("QuitBtn"));
    std::array<engine::Node*, 4> buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) slots[i] = glm::vec2(buttons[i]->LocalPosition());
    // Sorted by x, so that the slots run left to right whatever the order of the lookups above.
    std::sort(slots.begin(), slots.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    WireHostButton(privacyBtn.Get(), [this] { PressPrivacyBtn(); });
    WireHostButton(moreGameBtn.Get(), [this] { PressMoreGamesBtn(); });
    WireHostButton(addIconBtn.Get(), [this] { PressAddIconBtn(); });
    WireHostButton(quitBtn.Get(), [this] { PressQuitGameBtn(); });
    // Comes last, since the host may answer within this call and switch the buttons at once.
    // AddBtn takes quit before add-icon, unlike Buttons().
    AdManager::Instance()->AddBtn(privacyBtn.Get(), moreGameBtn.Get(), quitBtn.Get(), addIconBtn.Get());
}

std::array<engine::Node*, 4> ExtraButton::Buttons() const {
    return {privacyBtn.Get(), moreGameBtn.Get(), addIconBtn.Get(), quitBtn.Get()};
}

void ExtraButton::LateTick() {
    std::array<engine::Node*, 4> buttons = Buttons();
    std::array<bool, 4> shown{};
    for (size_t i = 0; i < buttons.size(); ++i) shown[i] = buttons[i] && buttons[i]->ActiveSelf();
    // laidOut starts all false, so nothing is moved until a first button shows.
    if (shown == laidOut) return;
    laidOut = shown;
    // The shown ones, in their drawn order, take the rightmost places.
    size_t slot = slots.size() - static_cast<size_t>(std::count(shown.begin(), shown.end(), true));
    // With only privacy and quit shown, slot starts at 4 - 2 = 2: privacy takes slots[2] and quit
    // slots[3]. Hidden buttons keep their old position.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (shown[i]) buttons[i]->SetLocalPosition(slots[slot++]);
}

void ExtraButton::PressPrivacyBtn() {
    AdManager::Instance()->Hide();
}
void ExtraButton::PressMoreGamesBtn() {
    AdManager::Instance()->MoreGame();
}
void ExtraButton::PressAddIconBtn() {
    AdManager::Instance()->AddDesktopIcon();
}
void ExtraButton::PressQuitGameBtn() {
    AdManager::Instance()->Quit();
}
