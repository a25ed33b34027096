/*
 * Double-buffers key presses: QueueKeyDown fills one list, and ProcessQueued moves it into the one
 * GetKeyDown searches, with names lower-cased on both sides.
 */
#include "engine/Keyboard.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string Keyboard::Normalise(std::string_view key) {
    std::string name;
    name.reserve(key.size());
    for (char c : key)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void Keyboard::QueueKeyDown(std::string_view key) {
    if (!key.empty())
        queued_.push_back(Normalise(key));
}

void Keyboard::ProcessQueued() {
    down_ = std::move(queued_);
    // Cleared before the signals fire, so a press queued by a listener waits for the next call.
    queued_.clear();
    for (const std::string& key : down_)
        OnKeyDown.Emit(key);
}

bool Keyboard::GetKeyDown(std::string_view key) const {
    const std::string name = Normalise(key);
    return std::find(down_.begin(), down_.end(), name) != down_.end();
}

}  // namespace engine
