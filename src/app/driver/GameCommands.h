#pragma once

namespace platform {
class Stores;
}  // namespace platform

namespace app {

class Driver;
class GameServices;

// Driver commands that read the game's state: saved models, both stores, the remote values,
// the open popups (and open or close one by key), analytics events, game-bus events, sound and
// haptics.
class GameCommands {
public:
    GameCommands(platform::Stores& stores, GameServices& services)
        : stores_(stores), services_(services) {}
    void Register(Driver& driver);

private:
    platform::Stores& stores_;
    GameServices& services_;
};

}  // namespace app
