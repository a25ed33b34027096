#include "app/driver/EconomyCommands.h"

#include "app/driver/Driver.h"

namespace app {

void EconomyCommands::Register(Driver& /*driver*/) {}

}  // namespace app
