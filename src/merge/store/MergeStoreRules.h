#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace qb {

// The store's rules over plain values: the ad-for-cash window, the packs' amounts by stage, and
// the labels of the cash chest's countdown and of the offline bonus.
struct MergeStoreRules {
    using TimePoint = std::chrono::system_clock::time_point;
    using Minutes = std::chrono::minutes;

    static constexpr const char* SAVE_KEY_NUM = "MARGE_GAME_CASH_AD_NUM";
    static constexpr const char* SAVE_KEY_TIME = "MARGE_GAME_CASH_AD_TIME";
    static constexpr const char* kAdRewardName = "merge_game_cash";
    static constexpr int kAdCash = 30;
    static constexpr int kAdMaxNum = 3;
    static constexpr int kAdWindowHours = 3;
    static constexpr int kAdWindowMinutes = 11;
    // The offline bonus labels and gauge read against this, whatever the remote maximum.
    static constexpr int kOfflineLabelMinutes = 30;

    static Minutes AdWindow() { return Minutes(kAdWindowHours * 60 + kAdWindowMinutes); }

    // The ads watched in the window and when its first one was watched.
    struct CashAdState {
        int adNum = 0;
        TimePoint lastTime{};
    };
    // Reads the window from the save store: a window that has passed is emptied (its count
    // stored as 0); a count out of range reads as the nearest sound one.
    static CashAdState CheckAd(TimePoint now, Minutes window = AdWindow(),
                               int adMaxNum = kAdMaxNum);
    // One ad watched: the first of a window stores its start; the count is stored at once.
    static CashAdState RecordAd(TimePoint now, Minutes window = AdWindow(),
                                int adMaxNum = kAdMaxNum);
    static bool CanWatch(const CashAdState& state, int adMaxNum = kAdMaxNum) {
        return state.adNum < adMaxNum;
    }
    // "02:59": hours and minutes left of the window; empty once it has passed.
    static std::string AdTimeLeft(const CashAdState& state, TimePoint now,
                                  Minutes window = AdWindow());

    // Fills {0}, {1}, … of a keyed format.
    static std::string Format(std::string format, const std::vector<std::string>& args);
    // A pack's merge coins: its stage-1 amount times 100^(stage level - 1).
    static double PackCoins(int baseCoins, int stageLv);

    // "04:59": whole minutes and seconds left (truncated, never below zero).
    static std::string ChestTimeText(float secondsLeft);
    static float ChestFill(float secondsLeft, float maxSeconds);

    // "12m / 30m" and the gauge over the fixed 30 minutes.
    static std::string OfflineTimeText(int minutes);
    static float OfflineFill(int minutes);
};

}  // namespace qb
