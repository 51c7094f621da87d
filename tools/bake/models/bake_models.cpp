#include "bake_context.h"

namespace bake {

bool BakeModels(BakeContext&) { return true; }

}  // namespace bake
