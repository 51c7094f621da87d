#pragma once
#include <array>

#include "characters/parts/character_component.h"

namespace CharacterParts {

/// Brows, eyes, nose, mouth and a feature (cheeks, glasses, a beard...). Eyes, mouth and brows pick from sprite sets
/// out of the template; the face's state drives blinking, chewing, smiling and sleeping.
class Face : public CharacterComponent {
public:
    enum class State { Default = 0, Blink = 1, Eat = 2, Sleep = 3, Happy = 4 };
    enum class EyeState { Normal = 0, Close = 1, Happy = 2, Ill = 3 };
    enum class MouthState { Normal = 0, Open = 1, Ill = 2 };
    enum class BrowState { Normal = 0, Ill = 1 };

    static constexpr double Z = -1e-5;             // of the face and of each of its nodes
    static constexpr float BLINK_SECONDS = 0.25f;  // eyes shut
    static constexpr float HAPPY_SECONDS = 2.0f;
    static constexpr float CHEW_HALF_BEAT = 0.2f;  // seconds
    static constexpr int CHEW_HALF_BEATS = 9;

    explicit Face(engine::Node* node);

    /// The five looks at once; see SetBrow and the others.
    void InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId);
    /// A brow, eye, nose or mouth id without a look in the template leaves the old one; a missing feature clears it.
    void SetBrow(int id);
    void SetEye(int id);
    void SetNose(int id);
    void SetMouth(int id);
    void SetFeature(int id);

    void ChangeAnimation(State value);
    void LatedUpdate(float dt);
    void IsIll(bool value);
    /// Stores the mouth state and shows it when it changed.
    void SetMouthState(MouthState value);
    void SetEyeState(EyeState value);
    /// Shows the sprite that the current states and the illness choose.
    void ResetEye();
    void ResetMouth();
    void ResetBrow();

    int browId = 0, eyeId = 0, mouthId = 0, noseId = 0, featureId = 0;
    engine::Handle<engine::Node> eye, brow, mouth, nose, feature;
    std::array<engine::Handle<engine::SpriteRenderer>, 4> eyeSprites;    // by EyeState
    std::array<engine::Handle<engine::SpriteRenderer>, 3> mouthSprites;  // by MouthState
    std::array<engine::Handle<engine::SpriteRenderer>, 2> browSprites;   // by BrowState
    EyeState eyeState = EyeState::Normal;
    MouthState mouthState = MouthState::Normal;
    BrowState browState = BrowState::Normal;
    State state = State::Default;
    float animTime = 0;  // seconds into the current state or chewing half-beat
    bool isClosing = false;
    int eatTime = 0;  // chewing half-beats done
    bool isIll = false;

private:
    engine::SpriteRenderer* EyeRenderer() const;
    engine::SpriteRenderer* BrowRenderer() const;
    engine::SpriteRenderer* MouthRenderer() const;
};

}  // namespace CharacterParts
