#pragma once

#include <nlohmann/json.hpp>

namespace qb {

// Play counters of one drawing level (or of the totals record).
struct LevelSaveData {
    int LevelID = 0;
    int ClearedCount = 0;
    int GameOverCount = 0;
    int RetireCount = 0;
    int CorrectAreaCount = 0;
};

// Field by field, by field name; a missing field keeps its default.
void to_json(nlohmann::json& j, const LevelSaveData& data);
void from_json(const nlohmann::json& j, LevelSaveData& data);

}  // namespace qb
