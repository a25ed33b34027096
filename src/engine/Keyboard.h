#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"

namespace engine {

// Key presses, by lower-case key name ("l", "escape", "space"). The window queues the presses
// it sees (the driver can too; headless runs have no keyboard of their own); the frame's
// events phase delivers them: OnKeyDown fires for each, and GetKeyDown answers true for the
// rest of that frame, so a component can poll a key from its Update.
class Keyboard {
public:
    Signal<const std::string&> OnKeyDown;

    // A press to deliver at the next frame's events phase. The name is lower-cased; an empty
    // name is ignored.
    void QueueKeyDown(std::string_view key);
    // Replaces last frame's presses by the queued ones and announces them.
    void ProcessQueued();
    bool GetKeyDown(std::string_view key) const;
    std::size_t Pending() const { return queued_.size(); }

    static std::string Normalise(std::string_view key);

private:
    std::vector<std::string> queued_;
    std::vector<std::string> down_;  // pressed in the current frame
};

}  // namespace engine
