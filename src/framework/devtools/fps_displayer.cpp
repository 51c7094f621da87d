/*
 * Counts the frames that pass in an interval of real time and draws the resulting rate as text on
 * an opaque black box. Tick refreshes the rate, while LateTick draws the latest one each frame, so
 * the readout stays at 0.00 until the first interval has passed.
 */
#include "framework/devtools/fps_displayer.h"

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/time.h"

namespace {
constexpr glm::vec2 BOX_CORNER{-2, -2};  // logical pixels from the screen's top left
constexpr glm::vec2 BOX_SIZE{100, 30};
constexpr glm::vec2 TEXT_INSET{6, 4};
constexpr float TEXT_SIZE = 20;
constexpr engine::Color BACKGROUND{0, 0, 0, 1};
}  // namespace

void FPSDisplayer::OnFirstFrame() {
    lastTime = engine::Time::RealNow();
    frames = 0;
}

void FPSDisplayer::Tick() {
    ++frames;
    double now = engine::Time::RealNow();
    if (now <= lastTime + updateInterval) return;
    // Dividing by the time really elapsed keeps the rate right when a slow frame overshoots the
    // interval: 30 frames in 0.6 s give 50.
    fps = static_cast<float>(frames / (now - lastTime));
    frames = 0;
    lastTime = now;
}

void FPSDisplayer::LateTick() {
    engine::Graphics* graphics = engine::Graphics::Find();
    if (!graphics) return;
    engine::Quad box;
    box.corners = engine::Quad::ScreenRect(BOX_CORNER, BOX_SIZE);
    box.color = BACKGROUND;
    box.space = engine::Space::Screen;
    graphics->Overlay().Add(box);
    engine::TextStyle style;
    style.size = TEXT_SIZE;
    style.color = engine::WHITE;
    graphics->Text().Render(fmt::format("FPS：{:.2f}", fps), style).Draw(graphics->Overlay(), BOX_CORNER + TEXT_INSET);
}
