#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/render/display.h"

/// A small offscreen display shared by the drawing tests; they skip when no video driver can start.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 90;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::DisplaySettings settings;
        settings.logicalSize = {WIDTH, HEIGHT};
        settings.headless = true;
        display = engine::Display::Open(settings);
        if (!display) GTEST_SKIP() << "no video driver can start here, so nothing can be drawn";
        display->SetClearColor(engine::WHITE);
        // One world unit is 90 / 10.24 pixels; put the camera so that world (0, 0) is the bottom-left corner.
        camera.centre = view().HalfExtent();
    }

    engine::ViewTransform view() const {
        return {camera, {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)}, {WIDTH, HEIGHT}};
    }
    /// Draws the list and reads the frame back.
    engine::Image Draw(const engine::SceneLight& light = {}) {
        display->Draw(list, camera, light);
        return display->ReadFrame();
    }
    /// A flat quad of screen pixels at (x, y) with size (w, h), in world units through the camera.
    engine::Quad ScreenBox(float x, float y, float w, float h, engine::Color color, double z) const {
        engine::Quad quad;
        glm::vec2 lowerLeft = view().ScreenToWorld({x, y + h});
        glm::vec2 upperRight = view().ScreenToWorld({x + w, y});
        quad.corners = engine::Quad::WorldRect(lowerLeft, upperRight - lowerLeft);
        quad.color = color;
        quad.z = z;
        return quad;
    }

    std::unique_ptr<engine::Display> display;
    engine::Camera camera;
    engine::DrawList list;
};
