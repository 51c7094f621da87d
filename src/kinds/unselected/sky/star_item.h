#pragma once
#include <vector>

#include "engine/object.h"
#include "items/base_item.h"
#include "kinds/unselected/sky/star_data.h"

/// The night sky's stars: the scene scatters them over the sky when night falls, and each fades out and in again
/// now and then. The width of the sky is set by no one until InitWidth is called.
class StarItem : public BaseItem {
public:
    static constexpr float EACH_WIDTH = 5.12f;  // units of sky that one scatter covers
    static constexpr float START_Y = 7.0f;      // local heights of the stars
    static constexpr float END_Y = 10.0f;
    static constexpr float FADE_RATE = 0.5f;  // of a fade a second: a fade takes two seconds

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;

    void InitWidth(float layerWidth) { width = layerWidth; }
    /// Scatters new stars over the width, reusing those made before and hiding the ones left over.
    void InitStars();
    void SetStarVisible(bool val);

    bool IsVisible() const { return isVisible; }
    const std::vector<StarData>& BigStars() const { return star1s; }
    const std::vector<StarData>& SmallStars() const { return star2s; }

private:
    static constexpr int BIG_MIN = 0, BIG_MAX = 2;  // stars in each band
    static constexpr int SMALL_MIN = 2, SMALL_MAX = 5;

    /// Places `count` stars of one template in the band, from the list's `used`-th on; returns the new `used`.
    size_t Scatter(engine::Node* templ, std::vector<StarData>& stars, size_t used, int count, float start, float end);
    static void HideFrom(std::vector<StarData>& stars, size_t used);
    static void Twinkle(StarData& star, float dt);

    engine::Handle<engine::Node> star1, star2;  // the templates of a big and a small star
    std::vector<StarData> star1s, star2s;
    float width = 0;
    bool isVisible = true;
};
