/*
 * Gives a box its one-line text for messages and its saved JSON object, whose five keys match the
 * field names letter for letter.
 */
#include "merge/model/MergeGameBoxData.h"

namespace qb {

std::string MergeGameBoxData::ToString() const {
    return "MergeGameBoxData " + Kind + " " + std::to_string(Count);
}

void to_json(nlohmann::json& j, const MergeGameBoxData& d) {
    j = nlohmann::json{{"Kind", d.Kind},
                       {"Count", d.Count},
                       {"AdTimer", d.AdTimer},
                       {"IsAd", d.IsAd},
                       {"IsRewarded", d.IsRewarded}};
}

}  // namespace qb
