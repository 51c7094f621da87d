#pragma once
#include <string>

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

/// The character template: every numbered look of every body part, each a node with its own sprite, found by path
/// under the template's root ("Model/Body/Head/3"). Parts copy their looks from it by id.
namespace CharacterLooks {

/// The child of every body part that shows its look.
inline constexpr const char* SPRITE = "Sprite";

// Where the template keeps the looks of each part: a look is its base and its id (`PathOf`).
inline constexpr const char* BODY_LOOKS = "Model/Body";
inline constexpr const char* TOPS_LOOKS = "Model/Body/Tops";
inline constexpr const char* PANTS_LOOKS = "Model/Body/Pants";
inline constexpr const char* BABY_CLOTHING_LOOKS = "Model/Body/BabyClothing";
inline constexpr const char* HEAD_LOOKS = "Model/Body/Head";
inline constexpr const char* FRONT_HAIR_LOOKS = "Model/Body/Head/FrontHair";
inline constexpr const char* BACK_HAIR_LOOKS = "Model/Body/Head/BackHair";
inline constexpr const char* FACE_LOOKS = "Model/Body/Head/Face";

/// The template node at `path`, or null when the template is not loaded or has no such node.
engine::Node* Find(const std::string& path);
/// `base` + "/" + id, as the template names its looks.
std::string PathOf(const std::string& base, int id);
/// The renderer that a template node carries itself, or null.
engine::SpriteRenderer* RendererAt(const std::string& path);
/// Gives the "Sprite" child of `part` the look at `path`: its sprite, and the look's local x and y (with z too when
/// `withZ`). Without such a look it shows nothing. A renderer is added only for a look that shows; answers the
/// renderer that shows it, or null.
engine::SpriteRenderer* Copy(const std::string& path, engine::Node* part, bool withZ = false);
/// Shows `source`'s sprite on the "Sprite" child of `part`, at the source's local x and y; an empty source shows
/// nothing.
void Show(const engine::SpriteRenderer* source, engine::Node* part);

}  // namespace CharacterLooks
