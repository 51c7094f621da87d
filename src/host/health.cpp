#include "host/health.h"

#include <string>

#include "data/save_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/ui/ui_text.h"
#include "host/ad_manager.h"
#include "host/privacy_panel.h"

namespace {

void SetText(engine::Node* root, const char* path, const std::string& text) {
    engine::Node* node = root->Find(path);
    if (auto* label = node ? node->GetComponent<engine::UIText>() : nullptr) label->text = text;
}

}  // namespace

Health::Health(engine::Node* panelCanvas) : canvas(panelCanvas) {}

void Health::OnCreate() {
    const AdSettings& settings = AdManager::settings;
    engine::Node* root = GetNode();
    SetText(root, "splansh/著作权人", settings.Owner);
    SetText(root, "splansh/登记号", settings.License);
    if (engine::Node* marks = root->Find("splansh/适龄"))
        for (engine::Node* mark : marks->Children()) mark->SetActive(mark->Name() == std::to_string(settings.AgeLimit));
    engine::Engine::Get().LoadScene(GAME_SCENE);
    // Kept as the game has always done: consent is recorded without asking unless the store demands the question.
    // It goes out with the next save (on a first start, the game's version stored moments later) rather than hold
    // up the first picture with a synced write; a start that ends before then records it again.
    if (!settings.IsOpenWorkTimeShield) SaveManager::Instance().Preferences().Change(YIN_SI, 1);
    CheckYinSi();
}

void Health::CheckYinSi() {
    PrivacyPanel* panel = privacyPanel.Get();
    if (SaveManager::Instance().GetInt(YIN_SI) == 1) {
        if (panel) panel->ClosePrivacy();
        GetNode()->Schedule().Invoke(NEXT_SECONDS, [this] { Next(); });
        return;
    }
    if (!panel && canvas.Get()) {
        panel = PrivacyPanel::Create(canvas.Get(), GetNode());
        privacyPanel.Reset(panel);
    }
    if (panel) panel->ShowPrivacy();
}

void Health::Next() {
    engine::Engine::Get().LoadScene(GAME_SCENE);
}
