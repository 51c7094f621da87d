#pragma once
#include "framework/client/client_startup.h"

/// What the bootstrap is handed to bring up the game: the save manager, the configuration tables from the baked
/// resources, and the screen controller, which opens the title screen.
ClientStartup GameStartup();
