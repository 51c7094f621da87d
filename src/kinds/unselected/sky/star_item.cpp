/*
 * Scatters clones of two star templates over the sky band by band, then fades each one on its own
 * timers. Both lists only grow: a new scatter reuses their stars from the front and deactivates
 * the rest. The width has to be set before scattering, because a width of 0 gives no bands and
 * hides every star.
 */
#include "kinds/unselected/sky/star_item.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "items/parts/needed_part.h"

void StarItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    star1.Reset(NeededPart(*this, model.Get(), "Star1"));
    star2.Reset(NeededPart(*this, model.Get(), "Star2"));
}

void StarItem::InitStars() {
    size_t big = 0, small = 0;
    // A width of 12 gives bands from 0, 5.12 and 10.24, the last one ending at 12.
    for (float start = 0; start < width; start += EACH_WIDTH) {
        float end = std::min(start + EACH_WIDTH, width);
        big = Scatter(star1.Get(), star1s, big, engine::Random::Int(BIG_MIN, BIG_MAX), start, end);
        small = Scatter(star2.Get(), star2s, small, engine::Random::Int(SMALL_MIN, SMALL_MAX), start, end);
    }
    HideFrom(star1s, big);
    HideFrom(star2s, small);
}

size_t StarItem::Scatter(engine::Node* templ, std::vector<StarData>& stars, size_t used, int count, float start,
                         float end) {
    // A missing template leaves the count as it was.
    if (!templ || !model) return used;
    for (int i = 0; i < count; ++i) {
        // Drawn over a full band even when the sky ends sooner; dropping those beyond the edge
        // keeps a cut band as dense as the others instead of crowding it.
        float x = engine::Random::Range(start, start + EACH_WIDTH);
        if (x > end) continue;  // beyond the sky's edge in its last band
        if (used == stars.size()) stars.emplace_back(templ->Clone(model.Get()));
        // The reference is taken after the list may have grown, since growing can move its
        // elements.
        StarData& star = stars[used++];
        star.Init();
        if (engine::Node* placed = star.transform.Get()) {
            // A reused star may have been hidden by an earlier scatter.
            placed->SetActive(true);
            placed->SetLocalPosition(glm::vec3(x, engine::Random::Range(START_Y, END_Y), 0.0f));
        }
    }
    return used;
}

void StarItem::HideFrom(std::vector<StarData>& stars, size_t used) {
    for (size_t i = used; i < stars.size(); ++i)
        if (engine::Node* hidden = stars[i].transform.Get()) hidden->SetActive(false);
}

void StarItem::SetStarVisible(bool val) {
    isVisible = val;
    if (model) model->SetActive(val);
}

void StarItem::LateTick() {
    if (!isVisible) return;
    float dt = engine::Time::Delta();
    // Stars left over from a larger scatter are inactive and keep their timers frozen.
    for (std::vector<StarData>* list : {&star1s, &star2s})
        for (StarData& star : *list)
            if (star.transform && star.transform->ActiveSelf()) Twinkle(star, dt);
}

void StarItem::Twinkle(StarData& star, float dt) {
    // The exact comparison with 0 holds because the countdown below is clamped to 0.
    if (star.animTime == 0) {
        star.waitTime -= dt;
        if (star.waitTime <= 0) star.ResetAnimTime();
        return;
    }
    star.animTime = std::max(star.animTime - FADE_RATE * dt, 0.0f);
    // At an animTime of 0.25 a star fading out has 0.25 of its opacity and one fading in has 0.75;
    // the next step cuts this down to whole 255ths.
    float shown = star.appear ? star.animTime : 1 - star.animTime;
    if (engine::SpriteRenderer* renderer = star.sprite.Get())
        renderer->color = engine::WithAlpha(engine::WHITE, std::trunc(shown * 255.0f) / 255.0f);
    if (star.animTime == 0) {
        // The direction flips only when a fade has ended, so fades out and in take turns.
        star.appear = !star.appear;
        star.ResetWaitTime();
    }
}
