/*
 * Finds a picture by scanning the frames in order; a null result can also come from a matching
 * frame without a sprite.
 */
#include "engine/render/sprite_list.h"

namespace engine {

SpritePtr SpriteList::Find(const std::string& name) const {
    for (const auto& frame : frames)
        if (frame.name == name) return frame.sprite;
    return nullptr;
}

}  // namespace engine
