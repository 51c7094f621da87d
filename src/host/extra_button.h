#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Node;
}

/// The four small host buttons of a screen: privacy policy, more games, add to the desktop and quit. Registering
/// them with the bridge asks the host for the store channel, whose answer decides which of them show; until then,
/// and on a desktop for good, all four stay hidden. Those shown close up towards the right. They live with their
/// screen.
class ExtraButton : public engine::Behaviour {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/hostbuttons";
    static constexpr const char* NAME = "HostButtons";

    /// Puts the buttons' drawing onto `place` (the screen's node for them), wires them and registers them.
    static ExtraButton* Attach(engine::Node* place);

    void PressPrivacyBtn();
    void PressMoreGamesBtn();
    void PressAddIconBtn();
    void PressQuitGameBtn();

    engine::Node* PrivacyBtn() const { return privacyBtn.Get(); }
    engine::Node* MoreGameBtn() const { return moreGameBtn.Get(); }
    engine::Node* QuitBtn() const { return quitBtn.Get(); }
    engine::Node* AddIconBtn() const { return addIconBtn.Get(); }

    void OnCreate() override;
    void LateTick() override;

private:
    std::array<engine::Node*, 4> Buttons() const;

    std::array<glm::vec2, 4> slots{};  // where the buttons are drawn, left to right
    std::array<bool, 4> laidOut{};     // which were shown when they were last placed
    engine::Handle<engine::Node> privacyBtn;
    engine::Handle<engine::Node> moreGameBtn;
    engine::Handle<engine::Node> quitBtn;
    engine::Handle<engine::Node> addIconBtn;
};
