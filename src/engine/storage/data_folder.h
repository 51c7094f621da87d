#pragma once
#include "engine/storage/storage.h"

namespace engine {

/// The storage of the data folder: the running engine's configured folder, else the platform's own. A storage is
/// opened at the first use of its folder, which finishes or throws away whatever a cut-short save left there, and
/// stays valid for the rest of the process.
Storage& DataStorage();

}  // namespace engine
