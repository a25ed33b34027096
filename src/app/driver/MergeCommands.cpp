#include "app/driver/MergeCommands.h"

#include "app/driver/Driver.h"

namespace app {

void MergeCommands::Register(Driver& /*driver*/) {}

}  // namespace app
