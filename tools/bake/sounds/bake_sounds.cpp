#include "bake_context.h"

namespace bake {

bool BakeSounds(BakeContext&) { return true; }

}  // namespace bake
