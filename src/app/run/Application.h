#pragma once

namespace app {

// Parses the command line and runs the game (window, headless, driver or report mode).
int RunApplication(int argc, char** argv);

}  // namespace app
