#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace qb {

// One box in a box slot: the kind it pops ("Ad" for an ad box) and the objects left. Saved
// field by field as an entry of the box list.
struct MergeGameBoxData {
    static constexpr const char* AdKind = "Ad";

    std::string Kind = "Bag";
    int Count = 1;
    // Seconds left before an ad box whose ad was not watched goes away.
    float AdTimer = 5.0f;
    bool IsAd = false;
    // The ad of an ad box has been watched.
    bool IsRewarded = false;

    // "MergeGameBoxData <Kind> <Count>"
    std::string ToString() const;

    bool operator==(const MergeGameBoxData&) const = default;
};

void to_json(nlohmann::json& j, const MergeGameBoxData& d);

}  // namespace qb
