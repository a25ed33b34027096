#pragma once

#include <chrono>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/EventParams.h"
#include "analytics/LevelPlayData.h"
#include "analytics/UserPropertyEvent.h"
#include "engine/Signal.h"

namespace qb {

// The per-installation analytics record: segment, session and day numbers, play counters per
// level and in total, this session and today, ad and spending counts, lifetime values.
//
// Counting operations update the record and raise OnEvent; the session and day steps raise
// their own start events. The game has no flow that counts yet: these stand ready for one.
class UserProperty {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Pseudo level ids in LevelDatas.
    static constexpr int TOTAL_COUNT_ID = -9999;
    static constexpr int CURRENT_SESSION_COUNT_ID = -9998;
    static constexpr int CURRENT_DAY_COUNT_ID = -9997;
    static constexpr const char* kUndefinedSegment = "undefined";

    static engine::Signal<int>& OnSessionStart();
    static engine::Signal<int>& OnDayStart();
    static engine::Signal<const UserPropertyEvent&>& OnEvent();

    int SessionNumber = 0;
    int DayNumber = 0;
    TimePoint LastOpenTime{};
    std::string SegmentID = kUndefinedSegment;
    int InterCount = 0;
    int InterCountFirstSession = 0;
    int InterCountCurrentSession = 0;
    int InterCountDay = 0;
    int RewardCount = 0;
    int RewardCountFirstSession = 0;
    int RewardCountCurrentSession = 0;
    int RewardCountDay = 0;
    // Per screen name; kept for this run only (not stored).
    std::map<std::string, int> InterCounts;
    std::map<std::string, int> RewardCounts;
    int StartCountFirstSession = 0;
    int CompleteCountFirstSession = 0;
    int GameOverCountFirstSession = 0;
    int RetryCountFirstSession = 0;
    int ReviveCountFirstSession = 0;
    int UsedCurrencyInGameCount = 0;
    int UsedCurrencyInGameCurrentSessionCount = 0;
    int UsedCurrencyInGameDayCount = 0;
    int UsedCurrencyInGameFirstSessionCount = 0;
    int UsedCurrencyInGameAmount = 0;
    int UsedCurrencyInGameFirstSessionAmount = 0;
    int UsedCurrencyInGameCurrentSessionAmount = 0;
    int UsedCurrencyInGameDayAmount = 0;
    int LevelMax = 0;
    std::string Platform;
    std::string Country;
    TimePoint FirstOpenTime{};
    double UserLtv = 0.0;
    double UserLtvIAP = 0.0;
    double UserLtvIAA = 0.0;
    std::map<int, LevelPlayData> LevelDatas;

    // The first session lasts while fewer than two sessions have started.
    bool IsFirstSession() const { return SessionNumber < 2; }

    // Session and day steps.
    void AddSessionCount();
    void AddDayCount();
    // Keeps the larger.
    void SetLevelMax(int level);

    // Counting operations.
    void AddStartCount(int levelId);
    void AddCompleteCount(int levelId);
    void AddGameOverCount(int levelId);
    void AddRetryCount(int levelId);
    void AddReviveCount(int levelId);
    void AddUsedItemCount(int levelId, const std::string& itemName, int count);
    void AddUsedCurrencyInGame(int amount);
    void AddInterCount();
    void AddRewardCount(const std::string& rewardName);

    // Readers over the pseudo levels.
    int StartCount() { return TotalLevel().StartCount; }
    int StartCountCurrentSession() { return CurrentSessionLevel().StartCount; }
    int StartCountDay() { return CurrentDayLevel().StartCount; }
    int CompleteCount() { return TotalLevel().CompleteCount; }
    int CompleteCountCurrentSession() { return CurrentSessionLevel().CompleteCount; }
    int CompleteCountDay() { return CurrentDayLevel().CompleteCount; }
    int GameOverCount() { return TotalLevel().GameOverCount; }
    int GameOverCountCurrentSession() { return CurrentSessionLevel().GameOverCount; }
    int GameOverCountDay() { return CurrentDayLevel().GameOverCount; }
    int RetryCount() { return TotalLevel().RetryCount; }
    int RetryCountCurrentSession() { return CurrentSessionLevel().RetryCount; }
    int RetryCountDay() { return CurrentDayLevel().RetryCount; }
    int ReviveCount() { return TotalLevel().ReviveCount; }
    int ReviveCountCurrentSession() { return CurrentSessionLevel().ReviveCount; }
    int ReviveCountDay() { return CurrentDayLevel().ReviveCount; }
    LevelPlayData& TotalLevel() { return FindLevel(TOTAL_COUNT_ID); }
    LevelPlayData& CurrentSessionLevel() { return FindLevel(CURRENT_SESSION_COUNT_ID); }
    LevelPlayData& CurrentDayLevel() { return FindLevel(CURRENT_DAY_COUNT_ID); }
    const std::map<std::string, int>& UsedItemCounts() { return TotalLevel().UsedItemCounts; }
    int TotalUsedItemCount() { return TotalLevel().TotalUsedItemCount(); }
    int TotalUsedItemCountCurrentSession() { return CurrentSessionLevel().TotalUsedItemCount(); }
    int TotalUsedItemCountDay() { return CurrentDayLevel().TotalUsedItemCount(); }

    // Readers per level; a level without a record gets an empty one.
    int GetStartCount(int levelId) { return FindLevel(levelId).StartCount; }
    int GetCompleteCount(int levelId) { return FindLevel(levelId).CompleteCount; }
    int GetGameOverCount(int levelId) { return FindLevel(levelId).GameOverCount; }
    int GetRetireCount(int levelId) { return FindLevel(levelId).RetryCount; }
    int GetReviveCount(int levelId) { return FindLevel(levelId).ReviveCount; }
    int GetUsedItemCount(int levelId, const std::string& itemName) {
        return FindLevel(levelId).UsedItemCount(itemName);
    }
    int GetTotalUsedItemCount(int levelId) { return FindLevel(levelId).TotalUsedItemCount(); }
    const std::map<std::string, int>& GetUsedItemCounts(int levelId) {
        return FindLevel(levelId).UsedItemCounts;
    }
    int GetInterModeCount(const std::string& modeName) const;
    int GetRewardCount(const std::string& rewardName) const;

    // The level's record, created empty with that id when missing.
    LevelPlayData& FindLevel(int levelId);

    // Raises OnEvent, when it has listeners, with the record's segment, level, session and day
    // numbers and the current screen.
    void SendEvent(const std::string& name, int total, int session, int day,
                   EventParams specificKeyValues = EventParams::object()) const;

    // The top of the screen sequence, or empty text when there is none.
    static std::string CurrentScreenName();

private:
    using Counter = int LevelPlayData::*;
    void AddLevelCount(int levelId, Counter counter, int& firstSessionCount, const char* eventName);
};

// The stored form: named properties; InterCounts is not part of it.
void to_json(nlohmann::json& j, const UserProperty& data);
// Throws when `j` is not an object. Properties match by name in any order, unknown ones are
// skipped, an absent or damaged one keeps its initial value.
void from_json(const nlohmann::json& j, UserProperty& data);

}  // namespace qb
