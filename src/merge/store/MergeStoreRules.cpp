/*
 * Works out the store's limits, amounts and labels. CheckAd and RecordAd share two saved values,
 * the ad count and the window's start, and RecordAd relies on CheckAd to empty an old window
 * before it counts. The other functions depend only on their arguments and touch no saved state,
 * so they can be called in any order.
 */
#include "merge/store/MergeStoreRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameStores.h"
#include "engine/Log.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

MergeStoreRules::CashAdState MergeStoreRules::CheckAd(TimePoint now, Minutes window, int adMaxNum) {
    auto& store = GameStores::Save();
    CashAdState state;
    // With no saved start the window is taken to begin now, so it has not passed and the stored
    // count is kept.
    state.lastTime = store.Load<TimePoint>(SAVE_KEY_TIME, now);
    if (state.lastTime + window < now)
        store.Save(SAVE_KEY_NUM, 0);
    // Loaded after the possible reset, so a window that has just passed reads as 0. With 191
    // minutes from 10:00, the reset happens only after 13:11.
    const int stored = store.Load<int>(SAVE_KEY_NUM, 0);
    // Only the returned count is clamped: a stored 7 with a limit of 3 reads as 3, while the save
    // keeps 7 until the window passes or RecordAd writes.
    state.adNum = std::clamp(stored, 0, adMaxNum);
    if (state.adNum != stored)
        engine::Log::Error(std::string("MergeStoreRules: ") + SAVE_KEY_NUM + " held " +
                           std::to_string(stored) + " ads; read as " + std::to_string(state.adNum));
    return state;
}

MergeStoreRules::CashAdState MergeStoreRules::RecordAd(TimePoint now, Minutes window,
                                                       int adMaxNum) {
    CashAdState state = CheckAd(now, window, adMaxNum);
    auto& store = GameStores::Save();
    // Only the first ad sets the start; later ones leave it alone, so watching more never extends
    // the window.
    if (state.adNum == 0) {
        store.Save(SAVE_KEY_TIME, now);
        state.lastTime = now;
    }
    state.adNum = std::min(state.adNum + 1, adMaxNum);
    store.Save(SAVE_KEY_NUM, state.adNum);
    return CheckAd(now, window, adMaxNum);
}

std::string MergeStoreRules::AdTimeLeft(const CashAdState& state, TimePoint now, Minutes window) {
    const TimePoint end = state.lastTime + window;
    // Strict like the test in CheckAd: at the exact end the window still counts and the label
    // reads "00:00".
    if (end < now)
        return {};
    const auto left = std::chrono::duration_cast<Minutes>(end - now).count();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    return buffer;
}

std::string MergeStoreRules::Format(std::string format, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so an argument that contains its own
        // placeholder cannot loop forever. A placeholder with no argument stays in the text.
        for (std::size_t at = format.find(place); at != std::string::npos;
             at = format.find(place, at + args[i].size()))
            format.replace(at, place.size(), args[i]);
    }
    return format;
}

double MergeStoreRules::PackCoins(int baseCoins, int stageLv) {
    // A level of 0 pays as stage 1, the plain base amount, and a level past MaxStageLv pays as
    // MaxStageLv.
    const int stage = std::clamp(stageLv, 1, ModelMergeGame::MaxStageLv);
    return baseCoins * std::pow(100.0, stage - 1);
}

std::string MergeStoreRules::ChestTimeText(float secondsLeft) {
    const long whole = secondsLeft > 0.0f ? static_cast<long>(secondsLeft) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", whole / 60, whole % 60);
    return buffer;
}

float MergeStoreRules::ChestFill(float secondsLeft, float maxSeconds) {
    // Written as negated comparisons so NaN also gives an empty gauge, and the division below
    // never sees a zero maximum.
    if (!(maxSeconds > 0.0f) || !(secondsLeft > 0.0f))
        return 0.0f;
    return std::min(1.0f, secondsLeft / maxSeconds);
}

std::string MergeStoreRules::OfflineTimeText(int minutes) {
    return std::to_string(std::max(0, minutes)) + "m / " + std::to_string(kOfflineLabelMinutes) +
           "m";
}

float MergeStoreRules::OfflineFill(int minutes) {
    // The cast keeps the division from truncating: 12 minutes gives 0.4, while 45 is held at 1.
    return std::clamp(static_cast<float>(minutes) / kOfflineLabelMinutes, 0.0f, 1.0f);
}

}  // namespace qb
