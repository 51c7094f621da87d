#pragma once
#include "engine/object.h"

namespace engine {
class Collider;
}
struct ColliderData;
class CharacterItem;

/// The head that a cutting tool is held against while it is carried: a character's or a baby's, never the head of
/// anything else that takes hats. Held there long enough, the tool does its work.
class HeadContact {
public:
    static constexpr float WORK_SECONDS = 0.6f;

    /// A contact with a head trigger begins; taken when no head is held yet.
    void Enter(const ColliderData& c);
    /// A contact ends; when it is the held head's, the head is let go.
    void Exit(const ColliderData& c);
    void Clear();
    /// Counts the frame; answers the character once its head has been held longer than the work takes, and lets
    /// the head go then. Null before, and without a head.
    CharacterItem* Worked(float dt);
    CharacterItem* Target() const { return targetItem.Get(); }

private:
    engine::Handle<engine::Collider> targetObject;
    engine::Handle<CharacterItem> targetItem;
    float stayTime = 0;  // seconds at the head
};
