/*
 * Shifts the main camera along one axis while an arrow key is held, and does nothing while there
 * is no camera.
 */
#include "framework/devtools/map_editor.h"

#include <glm/vec3.hpp>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/camera/camera_manager.h"

void MapEditor::Tick() {
    using engine::Key;
    struct Direction {
        Key key;
        glm::vec3 step;
    };
    static constexpr Direction DIRECTIONS[] = {
        {Key::Left, {-1, 0, 0}}, {Key::Right, {1, 0, 0}}, {Key::Up, {0, 1, 0}}, {Key::Down, {0, -1, 0}}};
    engine::Node* camera = CameraManager::Instance().CameraNode();
    if (!camera) return;
    for (const Direction& d : DIRECTIONS)
        if (engine::Input::KeyHeld(d.key)) {
            // Scaled by the frame's duration, so the speed is independent of the frame rate: a
            // 0.02 s frame moves it 0.04 units.
            camera->SetPosition(camera->Position() + d.step * (SPEED * engine::Time::Delta()));
            return;
        }
}
