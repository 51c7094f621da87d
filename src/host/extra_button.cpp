#include "host/extra_button.h"

#include "engine/node.h"
#include "host/ad_manager.h"
#include "host/host_button.h"
#include "host/host_canvas.h"

ExtraButton* ExtraButton::Attach(engine::Node* place) {
    if (!place) return nullptr;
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
    WireHostButton(privacyBtn.Get(), [this] { PressPrivacyBtn(); });
    WireHostButton(moreGameBtn.Get(), [this] { PressMoreGamesBtn(); });
    WireHostButton(addIconBtn.Get(), [this] { PressAddIconBtn(); });
    WireHostButton(quitBtn.Get(), [this] { PressQuitGameBtn(); });
    AdManager::Instance()->AddBtn(privacyBtn.Get(), moreGameBtn.Get(), quitBtn.Get(), addIconBtn.Get());
}

void ExtraButton::PressPrivacyBtn() { AdManager::Instance()->Hide(); }
void ExtraButton::PressMoreGamesBtn() { AdManager::Instance()->MoreGame(); }
void ExtraButton::PressAddIconBtn() { AdManager::Instance()->AddDesktopIcon(); }
void ExtraButton::PressQuitGameBtn() { AdManager::Instance()->Quit(); }
