/*
 * Numbers the sends of each event name; a name without a stored count reads as 0, so its first
 * call answers 1.
 */
#include "analytics/TriggerCount.h"

#include "core/GameStores.h"

namespace qb {

int TriggerCount::Next(const std::string& eventName) {
    auto& prefs = GameStores::Prefs();
    const std::string key = KeyOf(eventName);
    const int count = prefs.GetInt(key, 0) + 1;
    prefs.SetInt(key, count);
    return count;
}

}  // namespace qb
