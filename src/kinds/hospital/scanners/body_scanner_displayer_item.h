#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/fill_sprite.h"

namespace engine {
class SpriteRenderer;
}

/// The body scanner's wall screen. Panel "Game1" is a tummy with water in it: a swallowed pill shows there, fades in,
/// then spins, shrinks and fades for four seconds while the water sinks to half. Panel "Game2" is a winding gut along
/// which a marker travels for each bite. The scanner decides which panel shows; the screen keeps nothing of its own.
class BodyScannerDisplayerItem : public BaseItem {
public:
    enum class Anim { Static = 0, Game1 = 1, Game2 = 2 };

    static constexpr int DARK = 0, TUMMY = 1, GUT = 2;  // what the screen shows
    static constexpr float PILL_SPIN = 360.0f;          // degrees a second while dissolving
    static constexpr float PILL_SHRINK = 0.25f;         // of the pill's size a second
    static constexpr float PILL_FADE = 0.25f;           // of its alpha a second
    static constexpr float WATER_SINK = 0.125f;         // of the tummy's height a second

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;

    /// DARK, TUMMY (restarted) or GUT; any markers on their way are taken away first.
    void SetDisplayerType(int type);
    void ResetGame1Anim();
    /// The swallowed pill's picture (none without a renderer) starts its dissolve.
    void PlayGame1Anim(engine::SpriteRenderer* spriteRender);
    void ResetGame2Anim();
    /// Sends one more marker along the gut.
    void PlayGame2Anim();

    Anim GetAnim() const { return anim; }
    int Game1Stage() const { return game1AnimStage; }
    float FillAmount() const { return fillAmount; }
    size_t MarkersOnTheirWay() const { return animObjs.size(); }

private:
    static constexpr double PANEL_Z = -0.00001;
    static constexpr float WATER_LINE_SCALE = 1.5f;   // units of the line's travel over the whole level
    static constexpr float WATER_LINE_BASE = -1.04f;  // the line's local y at an empty tummy

    void SetFillAmount(float val);
    void ShowPill();
    void SetPillEffect(bool playing);

    engine::Handle<engine::Node> game1, game2, waterLine, pillEfc;
    engine::Handle<engine::SpriteRenderer> pill;
    FillSprite waterSprite;
    float fillAmount = 1;
    float pillAlpha = 0;
    float pillRotate = 0;  // degrees
    float pillScale = 1;
    float game1Timer = 0;    // seconds in the current stage
    int game1AnimStage = 0;  // 0 fading in, 1 dissolving, 2 done
    Anim anim = Anim::Static;
    engine::HandleList<engine::Node> animObjs;
};
