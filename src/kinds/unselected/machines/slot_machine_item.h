#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;
namespace engine {
class SpriteRenderer;
}

/// A three-reel slot machine: a tap pulls the lever, the reels spin up one after another, slow down and stop, and
/// three equal pictures win the prize capsule of that picture, which comes out on the machine.
///
/// The model's "Line1" to "Line3" are the reels, each a strip of three pictures; "Items" holds one hidden picture per
/// prize, named by the prize's item id.
class SlotMachineItem : public BaseItem {
public:
    enum class Anim { Static = 0, Roll = 1, Success = 2 };

    static constexpr float MIN_SPEED = 2.0f;   // reel travel per second, slowest
    static constexpr float MAX_SPEED = 7.8f;   // fastest
    static constexpr float ROLL_TIME = 39.0f;  // the travel of a reel from start to stop
    static constexpr float LINE_Y = 2.47f;     // a strip's rest height in the model
    static constexpr int WIN_CHANCE = 38;      // in 100

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;

    Anim GetAnim() const { return anim; }
    /// The prize of the spin under way, or empty.
    const std::string& CreateItemId() const { return createItemId; }
    /// The picture that reel `line` (0 to 2) stops on.
    int NewIcon(int line) const { return lines[static_cast<size_t>(line)].newIcon; }

private:
    static constexpr int LINES = 3;

    /// One reel: its strip of pictures and how far it has travelled.
    struct Line {
        engine::Handle<engine::Node> strip;
        int newIcon = 0;  // the picture it is to stop on
        float timer = 0;  // travel, 0 to ROLL_TIME
        float speed = 0;  // travel per second
        bool speedUp = true;
        int counter = -1;  // pictures recycled
    };

    void Draw();
    void Roll(float dt);
    void RunLine(Line& line, float dt);
    void UpdateLine(Line& line);
    void ResetLine(Line& line);
    int FreshIcon(const Line& line) const;
    void ShowIcon(engine::Node* slot, int icon) const;
    void StopAnim();
    void CreateGashapon();
    void Shake(float dt);
    void BlinkTopLights(float dt);
    FrameAnimation* Animation(const char* path) const;

    std::array<Line, LINES> lines;
    std::vector<engine::Handle<engine::SpriteRenderer>> itemIcons;
    std::vector<std::string> iconNames;  // the sprite name of each prize picture
    std::string createItemId;
    Anim anim = Anim::Static;

    engine::Handle<engine::Node> lightTrans;
    engine::Handle<FrameAnimation> leftLight, rightLight;
    std::vector<engine::Handle<FrameAnimation>> topLights;
    float lightTimer = 0;
    int topLightIndex = 0;

    bool isShake = false;
    float shakeTimer = 0;
};
