#pragma once

namespace platform {
class HapticsDesktop;
}

namespace app {

class Driver;

// Driver commands for what a player hears and feels: `sound` (the switch, the drawing music's
// mute, the music channel, the effects played, and the merge mode's copy of the switches) and
// `haptics` (pulses that reached the device stand-in).
class SoundCommands {
public:
    explicit SoundCommands(platform::HapticsDesktop& haptics) : haptics_(haptics) {}
    void Register(Driver& driver);

private:
    platform::HapticsDesktop& haptics_;
};

}  // namespace app
