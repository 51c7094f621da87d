#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "framework/consts/layer_const.h"

namespace engine {
class Node;
class UIImage;
}  // namespace engine
class BaseEvent;
class ResourceLoader;

/// Fills a canvas image with one sprite of a baked drawing, loaded when it is asked for. The image is hidden until
/// its sprite has come; without a node to show it on, one is made under `parent` when the sprite comes.
class ImageContainer {
public:
    explicit ImageContainer(engine::Node* transform);
    ImageContainer(std::string path, std::string resourceName, engine::Node* transform, std::string spriteName,
                   int layer = LayerConst::UI);
    ~ImageContainer();
    ImageContainer(const ImageContainer&) = delete;
    ImageContainer& operator=(const ImageContainer&) = delete;

    /// Starts loading the drawing, if a path is set.
    void Init();
    /// Shows another sprite; the same one again only reports completion.
    void SetImage(std::string path, std::string resourceName, std::string spriteName, int layer = LayerConst::UI);
    void SetColor(float r, float g, float b, float a);
    engine::Node* Transform() const { return transform.Get(); }

    engine::Handle<engine::Node> parent;  // where a node of its own is made
    std::function<void()> completeAction;

private:
    void OnLoaded(const BaseEvent& evt);
    void ForgetLoader();
    engine::UIImage* Image() const;

    engine::Handle<engine::Node> transform;
    std::string path;
    std::string resourceName;
    std::string spriteName;  // empty: the drawing's first sprite
    int layer = LayerConst::UI;
    engine::Color color;
    std::shared_ptr<ResourceLoader> loader;
};
