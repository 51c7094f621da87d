/*
 * Registers the families of playtest commands on the first call; a static flag makes later calls
 * return at once.
 */
#include "playtest/commands.h"

namespace playtest {

void RegisterAllCommands() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBasicCommands();
    RegisterNodeCommands();
    RegisterScreenCommands();
    RegisterItemCommands();
    RegisterPictureCommands();
    RegisterBenchCommands();
    RegisterOperationCommands();
    RegisterCastCommands();
    RegisterLoadSaveCommands();
}

}  // namespace playtest
