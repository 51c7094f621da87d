#pragma once
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Node;
class UIText;
}  // namespace engine

/// The privacy policy on a card that pops in. Asking for consent (in the start scene, with the start scene's
/// `Health` object) it offers "agree" and "disagree"; just showing it, it offers a close button.
class PrivacyPanel : public engine::Component {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/privacypanel";
    static constexpr float SHOW_SECONDS = 0.2f;
    static constexpr float CLOSE_SECONDS = 0.1f;

    /// `startScene` is the start scene's object in consent mode, null in view mode.
    explicit PrivacyPanel(engine::Node* startScene) : health(startScene) {}

    /// A copy of the panel's drawing under `parent`, inactive, in the mode that `startScene` gives.
    static PrivacyPanel* Create(engine::Node* parent, engine::Node* startScene);
    /// Shows the panel in view mode over every screen; the same one each time.
    static PrivacyPanel* Open();
    /// The policy as shown: the opening, the company, the body, the e-mail line and the closing, joined.
    static std::string PolicyText();

    void ShowPrivacy();
    void ClosePrivacy();
    void Agree();
    void DisAgree();
    bool ConsentMode() const { return health.Get() != nullptr; }

    void OnCreate() override;

private:
    engine::Handle<engine::Node> health;
    engine::Handle<engine::Node> panel;
    engine::Handle<engine::UIText> privacyText;
};
