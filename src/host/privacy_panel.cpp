/*
 * Builds the policy card from a baked drawing and runs it in consent or view mode, depending on
 * whether a start scene node was given. Create leaves the copy inactive, and ShowPrivacy turns it
 * on and scales the card in. ClosePrivacy scales it out and turns it off without destroying it, so
 * Open can find the same copy again. Agree stores the consent and then tells Health, while
 * DisAgree quits through AdManager.
 */
#include "host/privacy_panel.h"

#include "data/save_manager.h"
#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/tween.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text.h"
#include "host/ad_manager.h"
#include "host/health.h"
#include "host/host_button.h"
#include "host/host_canvas.h"
#include "host/privacy_policy.h"

namespace {
constexpr const char* VIEW_NAME = "PrivacyPanel";
constexpr const char* TEXT_OPENING = "1.为了向您提供和持续优化定制化的服务，<size=45><b>";
constexpr const char* TEXT_CLOSING = "</b>联系我们，我们将尽快答复您。";
}  // namespace

PrivacyPanel* PrivacyPanel::Create(engine::Node* parent, engine::Node* startScene) {
    engine::Node* copy = HostCanvas::Copy(PATH, parent);
    if (!copy) return nullptr;
    // Open() looks the panel up by this name, so the name must be set for the copy to be reused.
    copy->SetName(VIEW_NAME);
    copy->SetActive(false);
    return copy->AddComponent<PrivacyPanel>(startScene);
}

PrivacyPanel* PrivacyPanel::Open() {
    engine::Node* canvas = HostCanvas::Get();
    engine::Node* found = canvas->Find(VIEW_NAME);
    PrivacyPanel* shown = found ? found->GetComponent<PrivacyPanel>() : Create(canvas, nullptr);
    if (shown) shown->ShowPrivacy();
    return shown;
}

std::string PrivacyPanel::PolicyText() {
    const AdSettings& settings = AdManager::settings;
    return std::string(TEXT_OPENING) + settings.Company + PRIVACY_POLICY_BODY + settings.Email + TEXT_CLOSING;
}

void PrivacyPanel::OnCreate() {
    engine::Node* root = GetNode();
    panel.Reset(root->Find("Panel"));
    bool consent = ConsentMode();
    // The choice of buttons is made once, here: consent offers Agree and DisAgree and hides Close,
    // so consent mode has no way round the question.
    if (engine::Node* close = root->Find("Panel/Close")) close->SetActive(!consent);
    if (engine::Node* agree = root->Find("Panel/Agree")) agree->SetActive(consent);
    if (engine::Node* disagree = root->Find("Panel/DisAgree")) disagree->SetActive(consent);
    WireHostButton(root->Find("Panel/Close"), [this] { ClosePrivacy(); });
    WireHostButton(root->Find("Panel/Agree"), [this] { Agree(); });
    WireHostButton(root->Find("Panel/DisAgree"), [this] { DisAgree(); });

    // The policy is longer than the card: a finger scrolls it upright inside its window.
    engine::Node* window = root->Find("Panel/Scroll");
    engine::Node* text = root->Find("Panel/Scroll/Text");
    auto* label = text ? text->GetComponent<engine::UIText>() : nullptr;
    // The buttons are wired by now, so a drawing without the window or the label still opens and
    // closes.
    if (!window || !label) return;
    privacyText.Reset(label);
    label->text = PolicyText();
    label->fitHeight = true;
    if (auto* rect = text->GetComponent<engine::UIRect>()) {
        // Held at the top centre, so that the text, whose height follows its content, starts at
        // the top of the window.
        rect->Pin({0.5f, 1.0f}, {0.5f, 1.0f});
        text->SetLocalPosition(glm::vec2(0.0f));
    }
    if (auto* rect = window->GetComponent<engine::UIRect>()) rect->clipChildren = true;
    auto* scroll = window->AddComponent<engine::UIScrollView>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->content.Reset(text);
}

void PrivacyPanel::ShowPrivacy() {
    engine::Node* content = panel.Get();
    if (!content) return;
    // A closing tween may still be running; left alone it would fight over the scale, and its
    // completion would turn off the panel just shown.
    content->Schedule().KillAllTweens();
    content->SetLocalScale({0.0f, 0.0f});
    GetNode()->SetActive(true);
    content->Schedule()
        .Play(engine::TweenLocalScale(content, {1.0f, 1.0f}, SHOW_SECONDS))
        .SetEase(engine::Ease::OutBack);
    // The same panel is reused, so it may have been left scrolled down; each showing starts from
    // the top again.
    if (auto* scroll =
            content->Find("Scroll") ? content->Find("Scroll")->GetComponent<engine::UIScrollView>() : nullptr)
        scroll->SetNormalizedPosition({0.0f, 1.0f});
}

void PrivacyPanel::ClosePrivacy() {
    engine::Node* content = panel.Get();
    if (!content) return;
    content->Schedule().KillAllTweens();
    // The panel can be destroyed while the card shrinks, so the completion holds a handle and
    // checks it instead of keeping a raw pointer.
    engine::Handle<engine::Node> self(GetNode());
    content->Schedule()
        .Play(engine::TweenLocalScale(content, {0.0f, 0.0f}, CLOSE_SECONDS))
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (engine::Node* whole = self.Get()) whole->SetActive(false);
        });
}

void PrivacyPanel::Agree() {
    // Saved before Health is told, so that whatever CheckYinSi() reads from the save already holds
    // the consent.
    SaveManager::Instance().SaveInt(Health::YIN_SI, 1);
    if (engine::Node* start = health.Get())
        if (auto* scene = start->GetComponent<Health>()) scene->CheckYinSi();
}

void PrivacyPanel::DisAgree() {
    AdManager::Instance()->Quit();
}
