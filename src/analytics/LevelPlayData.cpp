/*
 * Converts one level's play counters to and from JSON; both functions spell out the same seven
 * keys, so a key renamed in one must be renamed in the other.
 */
#include "analytics/LevelPlayData.h"

#include <stdexcept>

#include "analytics/JsonFieldReader.h"

namespace qb {

void to_json(nlohmann::json& j, const LevelPlayData& data) {
    j = nlohmann::json{{"LevelID", data.LevelID},
                       {"StartCount", data.StartCount},
                       {"CompleteCount", data.CompleteCount},
                       {"GameOverCount", data.GameOverCount},
                       {"RetryCount", data.RetryCount},
                       {"ReviveCount", data.ReviveCount},
                       {"UsedItemCounts", data.UsedItemCounts}};
}

void from_json(const nlohmann::json& j, LevelPlayData& data) {
    // A wrong outer shape throws, while a skipped property leaves the value `data` already had: 0
    // or an empty map for a new record.
    if (!j.is_object())
        throw std::invalid_argument("a level play record must be an object");
    const JsonFieldReader reader(j, "LevelPlayData");
    reader.Read("LevelID", data.LevelID);
    reader.Read("StartCount", data.StartCount);
    reader.Read("CompleteCount", data.CompleteCount);
    reader.Read("GameOverCount", data.GameOverCount);
    reader.Read("RetryCount", data.RetryCount);
    reader.Read("ReviveCount", data.ReviveCount);
    reader.Read("UsedItemCounts", data.UsedItemCounts);
}

}  // namespace qb
