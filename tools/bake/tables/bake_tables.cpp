#include "bake_context.h"

namespace bake {

bool BakeTables(BakeContext&) { return true; }

}  // namespace bake
