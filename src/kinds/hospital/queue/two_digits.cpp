/*
 * Hands the model to the readout, even when it is null, then gives the two digit children a
 * slightly negative local z, skipping a missing one.
 */
#include "kinds/hospital/queue/two_digits.h"

#include "engine/node.h"
#include "items/parts/digit_readout.h"

namespace {

constexpr double DIGIT_DEPTH = -0.00001;
constexpr const char* DIGIT_NAMES[] = {"0", "1"};

}  // namespace

void TwoDigits::Find(DigitReadout& readout, engine::Node* model) {
    readout.Find(model, "");
    if (!model) return;
    for (const char* name : DIGIT_NAMES)
        if (engine::Node* digit = model->Find(name)) digit->SetLocalZ(DIGIT_DEPTH);
}
