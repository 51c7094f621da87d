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
