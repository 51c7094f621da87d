#pragma once
#include <glm/vec3.hpp>

#include "engine/object.h"
#include "framework/singleton.h"

namespace engine {
class Node;
}

/// The main camera's fixed lens and its sideways scroll inside the map. The camera stands at the game scene's node
/// "Main Camera", and the drawing looks through it. The camera shows a window 10.24 units high
/// and 2 x wSize wide; world x 0 is a map's left edge and y 0 its bottom. Every move fires "game.camera_pos_change"
/// with the scroll ratio: 0 at the map's left end, 1 at its right end.
class CameraManager : public Singleton<CameraManager> {
public:
    static constexpr float CAMERA_Z = -6.0f;
    static constexpr float CAMERA_FAR = 15.0f;
    static constexpr float HALF_HEIGHT = 5.12f;  // world units

    CameraManager();

    /// Takes the main camera of the running game scene, unless it still holds one.
    void AttachScene();

    /// The window's left and bottom edges at world 0.
    void ResetPosition();
    /// Moves to x kept inside the scroll range, keeping y.
    void SetPositionX(float x);
    void SetPositionY(float y);
    float CalculateX(float x) const;
    glm::vec3 GetPosition() const;
    /// `mapWidth` in world units; the camera centre may then go up to mapWidth - wSize.
    void SetBorder(float mapWidth);
    /// Whether the point's x lies inside the window widened by errVal on each side.
    bool InCamera(glm::vec3 position, float errVal) const;
    /// The far clipping distance; CAMERA_FAR for a value of 0 or less.
    void SetCameraFar(float val);

    float MaxX() const { return maxX; }
    float WSize() const { return wSize; }
    float PixelWSize() const { return pixelWSize; }
    float Far() const { return far; }
    engine::Node* CameraNode() const { return cameraTrans.Get(); }

private:
    void SetPosition(float x, float y);
    void SetLens(float far);

    engine::Handle<engine::Node> cameraTrans;
    float maxX = 0;
    float wSize = 0;       // half the visible width, world units; also the smallest x of the centre
    float pixelWSize = 0;  // world units per screen pixel across
    float whScale = 0;     // screen width / height
    float far = CAMERA_FAR;
};
