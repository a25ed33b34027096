#pragma once

#include <string>

namespace qb {

// How many times an event that carries a trigger count has been sent, kept in the preferences
// store under the event name followed by "_trigger_count".
struct TriggerCount {
    static std::string KeyOf(const std::string& eventName) { return eventName + "_trigger_count"; }
    // Adds one, stores it at once and answers the new count.
    static int Next(const std::string& eventName);
};

}  // namespace qb
