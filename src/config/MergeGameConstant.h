#pragma once

#include <string_view>
#include <vector>

#include "config/BoxPattern.h"

namespace qb {

// Merge-mode tuning values. Code defaults here; the remote-tuned ones are overwritten by
// ModelConfig once the remote values are known.
struct MergeGameConstant {
    static inline bool MergeGameEnable = false;
    static inline int MergeShowPopLv = 0;
    static inline int MergeShowLv = 0;
    static inline std::vector<int> MergeShowPopsLv{};
    static inline std::vector<BoxPattern> MergeBoxPatternList{};
    static inline std::vector<int> MergeLvupCount{};
    static inline int AdBoxObjectCount = 8;
    static inline float AdBoxTime = 20.0f;
    static inline bool IsDebugSpeed = false;
    static inline int DeleteManualLv = 4;
    static inline int JournalButtonViewLv = 3;
    static inline int WokerManualLv = 5;
    static inline int ShopLv = 4;
    static inline int GiftTicketGuidanceCount = 2;
    static inline int WokerTimer = 120;
    static inline float MergeAdsTimeSpan = 60.0f;
    static inline int MergeOfflineBonusBaseCoin = 60;
    static inline int MergeOfflineBonusAddCoin = 2;
    static inline int MergeOfflineBonusMinTime = 3;
    static inline int MergeOfflineBonusMaxTime = 30;
    static inline int MergeOfflineBonusShowLv = 1;
    static inline int MergeOfflineBonusNonHouseLv = 1;
    static inline bool MergeOfflineBonusEnable = false;
    static inline int MergeBoostCoinOffAfterTime = 60;
    static inline int MergeBoostCoinGuidanceWaitTime = 120;
    static inline int MergeBoostCoinGuidanceCoin = 1000;
    static inline int MergeBoostCoinGuidanceSpanTime = 1;
    static inline int MergeBoostCoinTimer = 630;
    static inline bool MergeBoostCoinEnable = true;
    static inline bool MergeExpertEnable = true;
    static inline bool MergeCityEnable = true;
    static inline bool MergeEnableGiftTicket = true;
    static inline bool MergeEnableTryWorker = true;
    static inline int CopyObjectLv = 7;
    static inline int MergeInterstitialLevel = 3;

    // Replaces the box patterns from a JSON array of {"Level": n, "Percent": "w,w,…"}.
    // Text that does not parse is logged and the patterns stay as they were. Returns success.
    static bool SetMergeBoxPattern(std::string_view jsonText);
    // Weights of the first pattern whose Level >= level, else of the last; empty when none.
    static std::vector<int> GetMergeBoxPattern(int level);
    // Restores every value to its code default (tests, a fresh start).
    static void ResetToDefaults();
};

}  // namespace qb
