/*
 * Keeps the player's running counters and announces them through signals. The methods that count a
 * play, an item, a currency use, an interstitial or a reward raise the total, session and day
 * figures together, and then SendEvent passes on the new values with the session, day, segment and
 * screen. Level counters live in LevelDatas, where three reserved ids hold sums beside the real
 * levels. AddSessionCount and AddDayCount restart their own figures and emit on separate signals.
 * The JSON functions store the record and restore it, keeping what is readable when a part is
 * damaged.
 */
#include "analytics/UserProperty.h"

#include <stdexcept>

#include "analytics/JsonFieldReader.h"
#include "analytics/UserPropertyEventKind.h"
#include "analytics/UserPropertyKey.h"
#include "core/ModelScreenSequence.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "platform/TimePointJson.h"

namespace qb {
namespace {

// These three ids share LevelDatas with the real levels but hold sums: over all time, for the
// current session and for the current day.
bool IsPseudoLevel(int levelId) {
    return levelId == UserProperty::TOTAL_COUNT_ID ||
           levelId == UserProperty::CURRENT_SESSION_COUNT_ID ||
           levelId == UserProperty::CURRENT_DAY_COUNT_ID;
}

// A count for a pseudo id would land twice in that pseudo record and corrupt the sums.
bool AcceptLevelId(int levelId, const char* operation) {
    if (!IsPseudoLevel(levelId))
        return true;
    engine::Log::Error(std::string("UserProperty: ") + operation +
                       " refused the reserved level id " + std::to_string(levelId));
    return false;
}

LevelPlayData FreshLevel(int levelId) {
    LevelPlayData level;
    level.LevelID = levelId;
    return level;
}

// Throws only when the whole value is not a list; a bad entry is logged and left out while the
// others are kept. If an id occurs twice, the later record wins.
std::map<int, LevelPlayData> ReadLevelDatas(const nlohmann::json& stored) {
    if (!stored.is_array())
        throw std::invalid_argument("LevelDatas must be a list of [level id, record] pairs");
    std::map<int, LevelPlayData> out;
    for (const nlohmann::json& entry : stored) {
        try {
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer())
                throw std::invalid_argument("not a [level id, record] pair");
            // The right side is evaluated first, so a record that fails to decode throws before
            // the map gets an entry for its id.
            out[entry[0].get<int>()] = entry[1].get<LevelPlayData>();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UserProperty: a stored level record was skipped (") +
                               e.what() + ")");
        }
    }
    return out;
}

}  // namespace

// The run's user-property signals.
struct UserPropertySignals {
    engine::Signal<int> sessionStart;
    engine::Signal<int> dayStart;
    engine::Signal<const UserPropertyEvent&> event;
};

// The signals belong to the current run context and not to one UserProperty object, so listeners
// can subscribe without having the record.
UserPropertySignals& RunSignals() {
    return engine::RunContext::Current().Get<UserPropertySignals>();
}

engine::Signal<int>& UserProperty::OnSessionStart() {
    return RunSignals().sessionStart;
}

engine::Signal<int>& UserProperty::OnDayStart() {
    return RunSignals().dayStart;
}

engine::Signal<const UserPropertyEvent&>& UserProperty::OnEvent() {
    return RunSignals().event;
}

// Creates the record on first use and gives it its id, since a default record would say level 0.
// The reference stays valid when other levels are added, as std::map does not move its elements.
LevelPlayData& UserProperty::FindLevel(int levelId) {
    auto [it, inserted] = LevelDatas.try_emplace(levelId);
    if (inserted)
        it->second.LevelID = levelId;
    return it->second;
}

// The session figures are stored with the record, so after a load they run on from their old
// values until this is called. First-session and total figures stay untouched.
void UserProperty::AddSessionCount() {
    UsedCurrencyInGameCurrentSessionAmount = 0;
    RewardCountCurrentSession = 0;
    InterCountCurrentSession = 0;
    UsedCurrencyInGameCurrentSessionCount = 0;
    ++SessionNumber;
    // Replacing the record clears its item counts along with the play counters.
    LevelDatas[CURRENT_SESSION_COUNT_ID] = FreshLevel(CURRENT_SESSION_COUNT_ID);
    // Emitted last, so listeners already see the new number and the cleared figures.
    OnSessionStart().Emit(SessionNumber);
}

// Does for the day what AddSessionCount does for the session; neither clears the other's figures,
// so a session that runs past a day change keeps its counts.
void UserProperty::AddDayCount() {
    UsedCurrencyInGameDayAmount = 0;
    RewardCountDay = 0;
    InterCountDay = 0;
    UsedCurrencyInGameDayCount = 0;
    ++DayNumber;
    LevelDatas[CURRENT_DAY_COUNT_ID] = FreshLevel(CURRENT_DAY_COUNT_ID);
    OnDayStart().Emit(DayNumber);
}

// Only ever raises the mark: with a maximum of 12, level 8 changes nothing and level 13 makes it
// 13.
void UserProperty::SetLevelMax(int level) {
    if (level > LevelMax)
        LevelMax = level;
}

// Shared body of the five play counters; `counter` selects the field and `firstSessionCount` is
// the matching member to raise. With sums of 9 in total, 2 in the session and 4 today, one more
// start sends 10, 3 and 5. The event carries these sums, not the level's own count.
void UserProperty::AddLevelCount(int levelId, Counter counter, int& firstSessionCount,
                                 const char* eventName) {
    // The check comes before any change, so a refused id leaves every figure as it was and sends
    // no event.
    if (!AcceptLevelId(levelId, eventName))
        return;
    ++(TotalLevel().*counter);
    ++(CurrentSessionLevel().*counter);
    ++(CurrentDayLevel().*counter);
    ++(FindLevel(levelId).*counter);
    if (IsFirstSession())
        ++firstSessionCount;
    SendEvent(eventName, TotalLevel().*counter, CurrentSessionLevel().*counter,
              CurrentDayLevel().*counter);
}

// This method and the four after it differ only in the field, the first-session figure and the
// event name they hand over.
void UserProperty::AddStartCount(int levelId) {
    AddLevelCount(levelId, &LevelPlayData::StartCount, StartCountFirstSession,
                  UserPropertyEventKind::START);
}

void UserProperty::AddCompleteCount(int levelId) {
    AddLevelCount(levelId, &LevelPlayData::CompleteCount, CompleteCountFirstSession,
                  UserPropertyEventKind::COMPLETE);
}

void UserProperty::AddGameOverCount(int levelId) {
    AddLevelCount(levelId, &LevelPlayData::GameOverCount, GameOverCountFirstSession,
                  UserPropertyEventKind::GAME_OVER);
}

void UserProperty::AddRetryCount(int levelId) {
    AddLevelCount(levelId, &LevelPlayData::RetryCount, RetryCountFirstSession,
                  UserPropertyEventKind::RETRY);
}

void UserProperty::AddReviveCount(int levelId) {
    AddLevelCount(levelId, &LevelPlayData::ReviveCount, ReviveCountFirstSession,
                  UserPropertyEventKind::REVIVE);
}

void UserProperty::AddUsedItemCount(int /*levelId*/, const std::string& itemName, int count) {
    // Only the pseudo levels count items. An item named like the all-item key would be added
    // twice to that sum.
    if (itemName == LevelPlayData::TOTAL_COUNT_ID) {
        engine::Log::Error("UserProperty: an item may not be named " + itemName + "; not counted");
        return;
    }
    // Each of the three records keeps the item's own count and the sum over all items, and both
    // must grow by the same amount to stay in step. A count of 0 still creates the item's entry
    // and sends the event.
    for (LevelPlayData* level : {&TotalLevel(), &CurrentSessionLevel(), &CurrentDayLevel()}) {
        level->UsedItemCount(itemName) += count;
        level->TotalUsedItemCount() += count;
    }
    EventParams specific = EventParams::object();
    specific["item_name"] = itemName;
    // The item's name becomes part of the key: 2 more of an item "bomb" that stood at 3 in total
    // gives "total_bomb" 5.
    specific["total_" + itemName] = TotalLevel().UsedItemCount(itemName);
    specific["current_session_" + itemName] = CurrentSessionLevel().UsedItemCount(itemName);
    specific["current_day_" + itemName] = CurrentDayLevel().UsedItemCount(itemName);
    SendEvent(UserPropertyEventKind::USED_ITEM, TotalUsedItemCount(),
              TotalUsedItemCountCurrentSession(), TotalUsedItemCountDay(), std::move(specific));
}

// Counts and amounts run side by side: spending 30 and then 20 on a new record gives a count of 2
// and an amount of 50. The event's main figures are the counts, and the amounts travel as specific
// values.
void UserProperty::AddUsedCurrencyInGame(int amount) {
    ++UsedCurrencyInGameCount;
    ++UsedCurrencyInGameCurrentSessionCount;
    ++UsedCurrencyInGameDayCount;
    UsedCurrencyInGameAmount += amount;
    UsedCurrencyInGameCurrentSessionAmount += amount;
    UsedCurrencyInGameDayAmount += amount;
    if (IsFirstSession()) {
        ++UsedCurrencyInGameFirstSessionCount;
        UsedCurrencyInGameFirstSessionAmount += amount;
    }
    EventParams specific = EventParams::object();
    specific["total_amount"] = UsedCurrencyInGameAmount;
    specific["current_session_amount"] = UsedCurrencyInGameCurrentSessionAmount;
    specific["current_day_amount"] = UsedCurrencyInGameDayAmount;
    SendEvent(UserPropertyEventKind::USED_CURRENCY_IN_GAME, UsedCurrencyInGameCount,
              UsedCurrencyInGameCurrentSessionCount, UsedCurrencyInGameDayCount,
              std::move(specific));
}

void UserProperty::AddInterCount() {
    ++InterCount;
    ++InterCountCurrentSession;
    ++InterCountDay;
    // The screen at this moment decides which mode gets the interstitial; with no screen the count
    // goes under the empty name.
    const std::string screen = CurrentScreenName();
    const int modeCount = ++InterCounts[screen];
    if (IsFirstSession())
        ++InterCountFirstSession;
    EventParams specific = EventParams::object();
    specific[UserPropertyKey::PARAM_MODE_NAME] = screen;
    specific[UserPropertyKey::PARAM_MODE_INTER_COUNT] = modeCount;
    SendEvent(UserPropertyEventKind::INTERSTITIAL, InterCount, InterCountCurrentSession,
              InterCountDay, std::move(specific));
}

// Each reward name has its own count beside the common one: after two "coins" and one "skin" on a
// new record, the event for the skin has a total of 3 and a specific count of 1.
void UserProperty::AddRewardCount(const std::string& rewardName) {
    ++RewardCount;
    ++RewardCountCurrentSession;
    ++RewardCountDay;
    const int rewardCount = ++RewardCounts[rewardName];
    if (IsFirstSession())
        ++RewardCountFirstSession;
    EventParams specific = EventParams::object();
    specific[UserPropertyKey::PARAM_REWARD_NAME] = rewardName;
    specific[UserPropertyKey::PARAM_SPECIFIC_REWARD_COUNT] = rewardCount;
    SendEvent(UserPropertyEventKind::REWARD, RewardCount, RewardCountCurrentSession, RewardCountDay,
              std::move(specific));
}

// Looks the name up with find, so asking about an unknown mode answers 0 without adding an entry.
int UserProperty::GetInterModeCount(const std::string& modeName) const {
    auto it = InterCounts.find(modeName);
    return it == InterCounts.end() ? 0 : it->second;
}

int UserProperty::GetRewardCount(const std::string& rewardName) const {
    auto it = RewardCounts.find(rewardName);
    return it == RewardCounts.end() ? 0 : it->second;
}

void UserProperty::SendEvent(const std::string& name, int total, int session, int day,
                             EventParams specificKeyValues) const {
    // With no listener the event is not built at all. The caller has already raised its counters,
    // so only the announcement is dropped.
    if (OnEvent().Empty())
        return;
    UserPropertyEvent event;
    event.Name = name;
    event.SegmentID = SegmentID;
    event.LevelMax = LevelMax;
    event.Total = total;
    event.CurrentSession = session;
    event.CurrentDay = day;
    event.SessionNumber = SessionNumber;
    event.DayNumber = DayNumber;
    event.CurrentScreen = CurrentScreenName();
    // Listeners can rely on an object here: a null or any other kind of value is replaced by an
    // empty one.
    event.SpecificKeyValues =
        specificKeyValues.is_object() ? std::move(specificKeyValues) : EventParams::object();
    // The event is a local passed by reference, so a listener that needs it later must keep a
    // copy.
    OnEvent().Emit(event);
}

std::string UserProperty::CurrentScreenName() {
    // No flow of the game drives screens, and the registry need not hold the sequence: both
    // read as "no screen" rather than an error in the middle of a count.
    if (!engine::Engine::HasCurrent() || !Models::HasModel<ModelScreenSequence>())
        return "";
    // Only std::logic_error and its subclasses read as "no screen"; other exceptions, such as
    // std::runtime_error, still reach the caller.
    try {
        return Models::GetModel<ModelScreenSequence>().GetCurrentScreen();
    } catch (const std::logic_error&) {
        return "";
    }
}

// The key names are the storage format: renaming one here means that values saved under the old
// name are no longer found by from_json.
void to_json(nlohmann::json& j, const UserProperty& d) {
    j = nlohmann::json::object();
    j["SessionNumber"] = d.SessionNumber;
    j["DayNumber"] = d.DayNumber;
    j["LastOpenTime"] = d.LastOpenTime;
    j["SegmentID"] = d.SegmentID;
    j["InterCount"] = d.InterCount;
    j["InterCountFirstSession"] = d.InterCountFirstSession;
    j["InterCountCurrentSession"] = d.InterCountCurrentSession;
    j["InterCountDay"] = d.InterCountDay;
    j["RewardCount"] = d.RewardCount;
    j["RewardCountFirstSession"] = d.RewardCountFirstSession;
    j["RewardCountCurrentSession"] = d.RewardCountCurrentSession;
    j["RewardCountDay"] = d.RewardCountDay;
    j["RewardCounts"] = d.RewardCounts;
    j["StartCountFirstSession"] = d.StartCountFirstSession;
    j["CompleteCountFirstSession"] = d.CompleteCountFirstSession;
    j["GameOverCountFirstSession"] = d.GameOverCountFirstSession;
    j["RetryCountFirstSession"] = d.RetryCountFirstSession;
    j["ReviveCountFirstSession"] = d.ReviveCountFirstSession;
    j["UsedCurrencyInGameCount"] = d.UsedCurrencyInGameCount;
    j["UsedCurrencyInGameCurrentSessionCount"] = d.UsedCurrencyInGameCurrentSessionCount;
    j["UsedCurrencyInGameDayCount"] = d.UsedCurrencyInGameDayCount;
    j["UsedCurrencyInGameFirstSessionCount"] = d.UsedCurrencyInGameFirstSessionCount;
    j["UsedCurrencyInGameAmount"] = d.UsedCurrencyInGameAmount;
    j["UsedCurrencyInGameFirstSessionAmount"] = d.UsedCurrencyInGameFirstSessionAmount;
    j["UsedCurrencyInGameCurrentSessionAmount"] = d.UsedCurrencyInGameCurrentSessionAmount;
    j["UsedCurrencyInGameDayAmount"] = d.UsedCurrencyInGameDayAmount;
    j["LevelMax"] = d.LevelMax;
    j["Platform"] = d.Platform;
    j["Country"] = d.Country;
    j["FirstOpenTime"] = d.FirstOpenTime;
    j["UserLtv"] = d.UserLtv;
    j["UserLtvIAP"] = d.UserLtvIAP;
    j["UserLtvIAA"] = d.UserLtvIAA;
    // JSON objects need text keys, so the library writes this map with int keys as a list of
    // pairs, such as [[7, {...}]]. ReadLevelDatas expects exactly this form.
    j["LevelDatas"] = d.LevelDatas;
}

// A root that is not an object throws before any field of `d` is touched.
void from_json(const nlohmann::json& j, UserProperty& d) {
    if (!j.is_object())
        throw std::invalid_argument("the user-property record must be an object");
    const JsonFieldReader r(j, "UserProperty");
    r.Read("SessionNumber", d.SessionNumber);
    r.Read("DayNumber", d.DayNumber);
    r.Read("LastOpenTime", d.LastOpenTime);
    r.Read("SegmentID", d.SegmentID);
    r.Read("InterCount", d.InterCount);
    r.Read("InterCountFirstSession", d.InterCountFirstSession);
    r.Read("InterCountCurrentSession", d.InterCountCurrentSession);
    r.Read("InterCountDay", d.InterCountDay);
    r.Read("RewardCount", d.RewardCount);
    r.Read("RewardCountFirstSession", d.RewardCountFirstSession);
    r.Read("RewardCountCurrentSession", d.RewardCountCurrentSession);
    r.Read("RewardCountDay", d.RewardCountDay);
    r.Read("RewardCounts", d.RewardCounts);
    r.Read("StartCountFirstSession", d.StartCountFirstSession);
    r.Read("CompleteCountFirstSession", d.CompleteCountFirstSession);
    r.Read("GameOverCountFirstSession", d.GameOverCountFirstSession);
    r.Read("RetryCountFirstSession", d.RetryCountFirstSession);
    r.Read("ReviveCountFirstSession", d.ReviveCountFirstSession);
    r.Read("UsedCurrencyInGameCount", d.UsedCurrencyInGameCount);
    r.Read("UsedCurrencyInGameCurrentSessionCount", d.UsedCurrencyInGameCurrentSessionCount);
    r.Read("UsedCurrencyInGameDayCount", d.UsedCurrencyInGameDayCount);
    r.Read("UsedCurrencyInGameFirstSessionCount", d.UsedCurrencyInGameFirstSessionCount);
    r.Read("UsedCurrencyInGameAmount", d.UsedCurrencyInGameAmount);
    r.Read("UsedCurrencyInGameFirstSessionAmount", d.UsedCurrencyInGameFirstSessionAmount);
    r.Read("UsedCurrencyInGameCurrentSessionAmount", d.UsedCurrencyInGameCurrentSessionAmount);
    r.Read("UsedCurrencyInGameDayAmount", d.UsedCurrencyInGameDayAmount);
    r.Read("LevelMax", d.LevelMax);
    r.Read("Platform", d.Platform);
    r.Read("Country", d.Country);
    r.Read("FirstOpenTime", d.FirstOpenTime);
    r.Read("UserLtv", d.UserLtv);
    r.Read("UserLtvIAP", d.UserLtvIAP);
    r.Read("UserLtvIAA", d.UserLtvIAA);
    // Read apart from the other fields so that one bad level costs only itself. The new map is
    // complete before it is assigned, so a value that is not a list leaves the present LevelDatas
    // as it is, and so does a missing key.
    if (auto it = j.find("LevelDatas"); it != j.end()) {
        try {
            d.LevelDatas = ReadLevelDatas(*it);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UserProperty: stored LevelDatas ignored (") + e.what() +
                               ")");
        }
    }
}

}  // namespace qb
