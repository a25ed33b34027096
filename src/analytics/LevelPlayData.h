#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace qb {

// Play counters of one level (or of one of the pseudo levels that hold the totals, this
// session's and today's counts).
struct LevelPlayData {
    // The key in UsedItemCounts holding the sum over all items.
    static constexpr const char* TOTAL_COUNT_ID = "XXXXXXXX";

    int LevelID = 0;
    int StartCount = 0;
    int CompleteCount = 0;
    int GameOverCount = 0;
    int RetryCount = 0;
    int ReviveCount = 0;
    std::map<std::string, int> UsedItemCounts;

    // Reading a missing item inserts it with 0.
    int& UsedItemCount(const std::string& itemName) { return UsedItemCounts[itemName]; }
    int& TotalUsedItemCount() { return UsedItemCounts[TOTAL_COUNT_ID]; }
};

void to_json(nlohmann::json& j, const LevelPlayData& data);
// Throws when `j` is not an object; single properties of the wrong type are logged and skipped.
void from_json(const nlohmann::json& j, LevelPlayData& data);

}  // namespace qb
