#pragma once
#include "engine/component.h"
#include "engine/object.h"

class PrivacyPanel;

/// The start scene: it fills in the start notice, records the privacy consent and goes on to the game scene. Since
/// no store channel can have answered yet, consent is recorded at once and the game scene follows after one frame.
/// The privacy panel is made only when it is to be shown, under the canvas given.
class Health : public engine::Behaviour {
public:
    static constexpr const char* YIN_SI = "YinSi";  // preference: 1 once the player has agreed to the policy
    static constexpr const char* GAME_SCENE = "game";
    static constexpr float NEXT_SECONDS = 2.0f;

    explicit Health(engine::Node* panelCanvas);

    void CheckYinSi();
    void Next();

    void OnCreate() override;

private:
    engine::Handle<engine::Node> canvas;
    engine::Handle<PrivacyPanel> privacyPanel;
};
