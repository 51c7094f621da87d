#pragma once

namespace engine {
class Node;
}
class DigitReadout;

/// The ticket's and the number board's readout: the model's children "0" (tens) and "1" (units), drawn just in front
/// of the rest of the model.
namespace TwoDigits {

void Find(DigitReadout& readout, engine::Node* model);

}  // namespace TwoDigits
