#pragma once

namespace platform {
class PlatformServices;
class Stores;
}  // namespace platform

namespace app {

class Driver;

// Driver commands that read the game's state: saved models, both stores, the remote values
// and the open popups.
class GameCommands {
public:
    GameCommands(platform::Stores& stores, platform::PlatformServices& services)
        : stores_(stores), services_(services) {}
    void Register(Driver& driver);

private:
    platform::Stores& stores_;
    platform::PlatformServices& services_;
};

}  // namespace app
