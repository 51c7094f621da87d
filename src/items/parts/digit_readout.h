#pragma once
#include <array>

#include "engine/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
class SpriteAssets;

/// A number shown in digits: a model child whose children "0", "1" (and "2") are the digits from the left, each drawn
/// with the sprite of that name ("0" to "9") from the sprite list on the item's model.
class DigitReadout {
public:
    static constexpr int MAX_DIGITS = 3;

    /// `path` is the readout's node under `model`; `digits` is 2 or 3. A readout that is missing shows nothing.
    void Find(engine::Node* model, const char* path, int digits = 2);
    /// Shows `number` with leading zeros (7 is "07" on two digits); a number too wide for the digits shows its
    /// lowest digits; a negative one shows as 0. The digit renderers are looked up on the first call and kept.
    void Show(int number);
    engine::Node* Node() const { return node.Get(); }

private:
    engine::Handle<engine::Node> node;
    engine::Handle<SpriteAssets> sprites;
    std::array<engine::Handle<engine::SpriteRenderer>, MAX_DIGITS> renderers;
    int digitCount = 2;
    bool looked = false;
};
