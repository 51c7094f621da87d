#pragma once

namespace playtest {

/// Each family of commands registers itself here; RegisterAllCommands calls them all once.
void RegisterBasicCommands();

void RegisterAllCommands();

}  // namespace playtest
