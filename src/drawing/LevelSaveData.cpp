/*
 * Converts a level's counters to and from JSON under fixed key names, which must match in both
 * functions.
 */
#include "drawing/LevelSaveData.h"

namespace qb {

void to_json(nlohmann::json& j, const LevelSaveData& d) {
    j = nlohmann::json{{"LevelID", d.LevelID},
                       {"ClearedCount", d.ClearedCount},
                       {"GameOverCount", d.GameOverCount},
                       {"RetireCount", d.RetireCount},
                       {"CorrectAreaCount", d.CorrectAreaCount}};
}

void from_json(const nlohmann::json& j, LevelSaveData& d) {
    // `contains` is simply false on a non-object, so without this check an array would pass as a
    // record with nothing read.
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "LevelSaveData must be an object", &j);
    // A missing key keeps the field's present value; a value of a non-numeric type such as a
    // string throws.
    auto read = [&j](const char* key, int& out) {
        if (j.contains(key))
            out = j.at(key).get<int>();
    };
    read("LevelID", d.LevelID);
    read("ClearedCount", d.ClearedCount);
    read("GameOverCount", d.GameOverCount);
    read("RetireCount", d.RetireCount);
    read("CorrectAreaCount", d.CorrectAreaCount);
}

}  // namespace qb
