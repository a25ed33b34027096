#pragma once

#include <string_view>
#include <vector>

#include "merge/model/BoxPattern.h"

namespace qb {

// Every tuning value once: its type, its name and its code default. The struct declares them
// from this list and ResetToDefaults restores them from it, so a default lives in one place.
#define QB_MERGE_GAME_CONSTANTS(X)                      \
    X(bool, MergeGameEnable, false)                     \
    X(int, MergeShowPopLv, 0)                           \
    X(int, MergeShowLv, 0)                              \
    X(std::vector<int>, MergeShowPopsLv, {})            \
    X(std::vector<BoxPattern>, MergeBoxPatternList, {}) \
    X(std::vector<int>, MergeLvupCount, {})             \
    X(int, AdBoxObjectCount, 8)                         \
    X(float, AdBoxTime, 20.0f)                          \
    X(bool, IsDebugSpeed, false)                        \
    X(int, DeleteManualLv, 4)                           \
    X(int, JournalButtonViewLv, 3)                      \
    X(int, WokerManualLv, 5)                            \
    X(int, ShopLv, 4)                                   \
    X(int, GiftTicketGuidanceCount, 2)                  \
    X(int, WokerTimer, 120)                             \
    X(float, MergeAdsTimeSpan, 60.0f)                   \
    X(int, MergeOfflineBonusBaseCoin, 60)               \
    X(int, MergeOfflineBonusAddCoin, 2)                 \
    X(int, MergeOfflineBonusMinTime, 3)                 \
    X(int, MergeOfflineBonusMaxTime, 30)                \
    X(int, MergeOfflineBonusShowLv, 1)                  \
    X(int, MergeOfflineBonusNonHouseLv, 1)              \
    X(bool, MergeOfflineBonusEnable, false)             \
    X(int, MergeBoostCoinOffAfterTime, 60)              \
    X(int, MergeBoostCoinGuidanceWaitTime, 120)         \
    X(int, MergeBoostCoinGuidanceCoin, 1000)            \
    X(int, MergeBoostCoinGuidanceSpanTime, 1)           \
    X(int, MergeBoostCoinTimer, 630)                    \
    X(bool, MergeBoostCoinEnable, true)                 \
    X(bool, MergeExpertEnable, true)                    \
    X(bool, MergeCityEnable, true)                      \
    X(bool, MergeEnableGiftTicket, true)                \
    X(bool, MergeEnableTryWorker, true)                 \
    X(int, CopyObjectLv, 7)                             \
    X(int, MergeInterstitialLevel, 3)

// This run's merge tuning values, every one at its code default until set.
struct MergeGameConstantValues {
#define QB_DECLARE_VALUE(type, name, value) type name = value;
    QB_MERGE_GAME_CONSTANTS(QB_DECLARE_VALUE)
#undef QB_DECLARE_VALUE
};

// Merge-mode tuning values. Code defaults here; the remote-tuned ones are overwritten by
// ModelConfig once the remote values are known. Each accessor reaches the value of the run in
// progress (engine::RunContext), so a new run starts from the defaults.
struct MergeGameConstant {
    static MergeGameConstantValues& Values();
#define QB_DECLARE_CONSTANT(type, name, value) \
    static type& name() {                      \
        return Values().name;                  \
    }
    QB_MERGE_GAME_CONSTANTS(QB_DECLARE_CONSTANT)
#undef QB_DECLARE_CONSTANT

    // Replaces the box patterns from a JSON array of {"Level": n, "Percent": "w,w,…"}.
    // Text that does not parse is logged and the patterns stay as they were. Returns success.
    static bool SetMergeBoxPattern(std::string_view jsonText);
    // Weights of the first pattern whose Level >= level, else of the last; empty when none.
    static std::vector<int> GetMergeBoxPattern(int level);
    // Restores every value to its code default.
    static void ResetToDefaults();
};

}  // namespace qb
