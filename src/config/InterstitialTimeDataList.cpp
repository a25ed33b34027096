/*
 * Converts the interstitial spacing list to and from text such as "3:30,10:15", which is level 3
 * with 30 seconds and level 10 with 15.
 */
#include "config/InterstitialTimeDataList.h"

#include "core/util/ValueParsing.h"

namespace qb {

std::string InterstitialTimeDataList::ToText() const {
    std::string out;
    for (std::size_t i = 0; i < Datas.size(); ++i) {
        if (i)
            out += ",";
        out += std::to_string(Datas[i].Level) + ":" + std::to_string(Datas[i].Duration);
    }
    return out;
}

InterstitialTimeDataList InterstitialTimeDataList::Parse(std::string_view text,
                                                         InterstitialTimeData defaults) {
    InterstitialTimeDataList list;
    // A new list starts with one default entry, which would otherwise stay ahead of the parsed
    // ones.
    list.Datas.clear();
    for (const auto& piece : ValueParsing::Split(text, ",")) {
        auto parts = ValueParsing::Split(piece, ":");
        // Starting from the defaults fills any gap: "3" with defaults 0 and 20 gives 3:20.
        InterstitialTimeData data = defaults;
        if (auto level = ValueParsing::ParseInt(parts[0]))
            data.Level = *level;
        if (parts.size() > 1)
            if (auto duration = ValueParsing::ParseInt(parts[1]))
                data.Duration = *duration;
        list.Datas.push_back(data);
    }
    return list;
}

}  // namespace qb
