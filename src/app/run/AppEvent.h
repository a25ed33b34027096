#pragma once

#include <optional>
#include <string_view>

namespace app {

// Application events a player's system sends (and the driver imitates).
enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

// "pause", "resume", "focus_lost", "focus_gained", "quit"; nullopt for anything else.
constexpr std::optional<AppEvent> ParseAppEvent(std::string_view name) {
    if (name == "pause")
        return AppEvent::Pause;
    if (name == "resume")
        return AppEvent::Resume;
    if (name == "focus_lost")
        return AppEvent::FocusLost;
    if (name == "focus_gained")
        return AppEvent::FocusGained;
    if (name == "quit")
        return AppEvent::Quit;
    return std::nullopt;
}

}  // namespace app
