#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"

/// A swing whose seat sways ten degrees each way while someone is on it. When the last one gets off it swings out in
/// ever smaller half-swings, each ending at the middle, and stands still. What sits on the seat, or lies on its
/// platform, sways with it.
class SwingItem : public BaseItem {
public:
    static constexpr float SHAKE_ANGLE = 10.0f;  // degrees each way

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    /// On the seat, so that a sitter sways with it.
    engine::Node* GetSitPoint() override;

    float ShakeAngle() const { return shakeAngle; }
    float SeatAngle() const;

private:
    static constexpr float PHASE_SPEED = 1.5f;           // radians of the sway per second at full amplitude
    static constexpr float AMPLITUDE_STEP = 2.0f;        // degrees lost at each middle crossing while dying out
    static constexpr float SMALL_AMPLITUDE_STEP = 1.0f;  // the same once the amplitude is this small or smaller
    static constexpr float CROSSING_SLACK = 0.00001f;    // radians

    /// Turns the seat to the sway of the current phase and carries the platform with it.
    void ShowSeat();

    engine::Handle<engine::Node> swing;     // the seat, turning about its own origin at the top bar
    engine::Handle<engine::Node> platform;  // the platform on the seat, carried as if fixed to it
    glm::vec2 platformFromSeat{0};          // the platform's rest position from the seat's origin, model units
    bool isShake = false;                   // someone is on it
    bool isContinueShake = false;           // finishing a cycle at the old amplitude
    bool stopAnimStage = false;             // dying out after the last one left
    float curVal = 0;                       // phase, radians
    float shakeAngle = 0;                   // amplitude, degrees; 0 at rest
    int nextIndex = 0;                      // the half-period at which the amplitude next drops
};
