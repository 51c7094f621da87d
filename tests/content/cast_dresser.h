#pragma once
#include <string>

#include "data/item_data.h"

namespace engine {
class Node;
}

namespace test_support {

/// How the limbs are turned, as the character's poses turn them.
enum class Pose { Stand, Take, Sit, LieLeft };
/// Which face sprites show.
enum class Look { Normal, Blink, Happy, Eat, Ill, Sleep };

/// Puts the looks that a record names onto a copy of the character model, taking each part's sprite and place from
/// the character template by the same paths the game reads, tinted with the record's skin and hair colours, at the
/// part depths of the build. Paths that the record names but the template lacks are added to `missing`.
void Dress(engine::Node& character, const engine::Node& characterTemplate, const ItemData& record,
           std::string& missing);
/// The same for a baby: body colour, head, face and the garment of its tops id.
void DressBaby(engine::Node& baby, const engine::Node& characterTemplate, const ItemData& record, std::string& missing);
/// Turns the limbs of a dressed character.
void SetPose(engine::Node& character, Pose pose);
/// Shows the face of a state; the eyes, brow and mouth ids come from the record.
void SetFace(engine::Node& character, const engine::Node& characterTemplate, const ItemData& record, Look look);

}  // namespace test_support
