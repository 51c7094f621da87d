#pragma once
#include <string>

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

/// The character template: every numbered look of every body part, each a node with its own sprite, found by path
/// under the template's root ("Model/Body/Head/3"). Parts copy their looks from it by id.
namespace CharacterLooks {

/// The template node at `path`, or null when the template is not loaded or has no such node.
engine::Node* Find(const std::string& path);
/// `base` + "/" + id, as the template names its looks.
std::string PathOf(const std::string& base, int id);
/// The renderer that a template node carries itself, or null.
engine::SpriteRenderer* RendererAt(const std::string& path);
/// Gives `target` the look at `path`: its sprite, and to the target's node the look's local x and y (with z too when
/// `withZ`). Without such a look the target shows nothing. False when the look is missing.
bool Copy(const std::string& path, engine::SpriteRenderer* target, bool withZ = false);
/// Shows `source`'s sprite on `target` and moves the target's node to the source's local x and y; an empty source
/// clears the target.
void Show(const engine::SpriteRenderer* source, engine::SpriteRenderer* target);

}  // namespace CharacterLooks
