#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Minimum seconds between interstitials from a cleared level on.
struct InterstitialTimeData {
    int Level = 0;
    int Duration = 20;
    bool operator==(const InterstitialTimeData&) const = default;
};

// The per-level interstitial spacing, as authored or fetched ("0:20" or "3:30,10:15").
struct InterstitialTimeDataList {
    std::vector<InterstitialTimeData> Datas{InterstitialTimeData{}};

    // Entries joined by ",", each "level:duration".
    std::string ToText() const;
    // One entry per ','-piece; unreadable or missing parts take the defaults given.
    static InterstitialTimeDataList Parse(std::string_view text, InterstitialTimeData defaults);
    bool operator==(const InterstitialTimeDataList&) const = default;
};

}  // namespace qb
