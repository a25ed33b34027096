// The readers of single remote values: whole numbers, number lists (text or JSON array),
// "<int>:<text>" pairs, interstitial spacing lists, the merge box patterns and the weighted
// draw over them, and the typed readings of a remote value's text.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "config/InterstitialTimeDataList.h"
#include "core/util/ValueParsing.h"
#include "engine/RunContext.h"
#include "merge/boxes/MergeBoxRules.h"
#include "merge/model/MergeGameConstant.h"
#include "platform/RemoteValue.h"

namespace {

void ReadTyped(const std::string& text) {
    const platform::RemoteValue value(text, platform::RemoteValueSource::Remote);
    try {
        (void)value.LongValue();
    } catch (const platform::RemoteValueError&) {
    }
    try {
        (void)value.DoubleValue();
    } catch (const platform::RemoteValueError&) {
    }
    try {
        (void)value.BooleanValue();
    } catch (const platform::RemoteValueError&) {
    }
}

void ReadLists(std::string_view text) {
    using namespace qb::ValueParsing;
    (void)ParseInt(text);
    const std::vector<int> ints = ParseIntList(text);
    (void)JoinInts(ints);
    (void)ParseIntStringPairList(text);
    (void)UnreadableIntPieces(text);
    if (LooksLikeJsonArray(text))
        (void)ParseJsonIntArray(text);
    const auto spacing = qb::InterstitialTimeDataList::Parse(text, qb::InterstitialTimeData{});
    (void)spacing.ToText();
}

void ReadBoxPatterns(std::string_view text) {
    if (!qb::MergeGameConstant::SetMergeBoxPattern(text))
        return;
    for (int level : {0, 1, 2, 3, 5, 10, 50, 150, 999, 1000})
        for (int draw : {0, 1, 99, 1 << 20}) {
            // The game draws in [0, total) for a positive total, as here.
            const std::vector<int> weights = qb::MergeGameConstant::GetMergeBoxPattern(level);
            const int total = qb::MergeBoxRules::TotalWeight(weights);
            if (total > 0)
                (void)qb::MergeBoxRules::PickWeighted(weights, draw % total);
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedRunContext run;
    const std::string text(fuzz::AsText(data, size));
    ReadTyped(text);
    ReadLists(text);
    ReadBoxPatterns(text);
    return 0;
}
