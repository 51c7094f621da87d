/*
 * Writes a number into digit sprites, one decimal place per child node. Find settles the node, the
 * sprite list and the digit count; the first Show after it looks up the renderers.
 */
#include "items/parts/digit_readout.h"

#include <algorithm>
#include <string>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"

namespace {

/// The first sprite list found on the node or above it, up to and including the model.
SpriteAssets* SpritesAbove(engine::Node* node, engine::Node* model) {
    // Starts at the readout itself, so a list placed nearer than the model's takes precedence over
    // it.
    for (engine::Node* at = node; at; at = at->Parent()) {
        if (auto* sprites = at->GetComponent<SpriteAssets>()) return sprites;
        if (at == model) break;
    }
    return model ? model->GetComponent<SpriteAssets>() : nullptr;
}

}  // namespace

void DigitReadout::Find(engine::Node* model, const char* path, int digits) {
    digitCount = std::clamp(digits, 1, MAX_DIGITS);
    node.Reset(model ? model->Find(path) : nullptr);
    sprites.Reset(node ? SpritesAbove(node.Get(), model) : nullptr);
    // Makes the next Show look the renderers up afresh, as those held may belong to an earlier
    // model.
    looked = false;
}

void DigitReadout::Show(int number) {
    if (!node) return;
    if (!looked) {
        for (int i = 0; i < digitCount; ++i) {
            engine::Node* digit = node->Find(std::to_string(i));
            renderers[i].Reset(digit ? digit->GetComponent<engine::SpriteRenderer>() : nullptr);
        }
        looked = true;
    }
    int rest = std::max(number, 0);
    // Fills from the right: 47 on three digits gives 7 to child "2", 4 to child "1" and 0 to child
    // "0".
    for (int i = digitCount - 1; i >= 0; --i, rest /= 10) {
        engine::SpriteRenderer* renderer = renderers[i].Get();
        if (renderer && sprites) renderer->sprite = sprites->GetSprite(std::to_string(rest % 10));
    }
}
