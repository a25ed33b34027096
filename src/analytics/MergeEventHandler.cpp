/*
 * Turns the merge mode's bus events into analytics rows. OnEvent compares the event name with the
 * known ones, builds one parameter row from the event and sends it through both TrackFirebase and
 * TrackCustom. The tutorial end and the two level-ups also send a progression event, always after
 * the plain rows. Names match exactly, and an unknown name falls through without a log line.
 */
#include "analytics/MergeEventHandler.h"

#include <charconv>
#include <optional>
#include <set>
#include <string>

#include "analytics/DigitsFormat.h"
#include "analytics/EventTracking.h"
#include "analytics/TriggerCount.h"
#include "analytics/UserEventSender.h"
#include "engine/Log.h"

namespace qb {
namespace {

// The merge mode's event names (raised by the merge mode on the bus).
constexpr const char* kOpen = "MERGE_GAME_OPEN";
constexpr const char* kTutorialEnd = "MERGE_GAME_TUTORIAL_END";
constexpr const char* kLevelUp = "MERGE_GAME_LVUP";
constexpr const char* kStageLevelUp = "MERGE_GAME_STAGE_LV_UP";
constexpr int kProgressionDigits = 4;

// Events that need neither labels nor a progression row; a new one of this sort only has to be
// added here.
const std::set<std::string>& PlainEvents() {
    static const std::set<std::string> names = {"MERGE_GAME_EXPERT_GET", "MERGE_GAME_CITY_LVUP",
                                                "MERGE_GAME_RESET_DATA", "MERGE_GAME_BOOST",
                                                "MERGE_GAME_OFFLINE_COIN"};
    return names;
}

// The whole text must be a number that fits: "12" gives 12 and "-3" gives -3, while "12a", " 12",
// "+12", an empty text and an overflowing number give nothing.
std::optional<long long> ParseInteger(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

// One dictionary with one parameter and no prefix; the name must match the key that the raiser of
// the event fills.
const LabelList MergeEventHandler::HAS_LEVEL_LABEL = {{{"merge_level", ""}}};
const LabelList MergeEventHandler::HAS_STAGE_LEVEL_LABEL = {{{"merge_stage_level", ""}}};

void MergeEventHandler::OnEvent(const GameEvent& gameEvent) {
    const std::string& name = gameEvent.Name;
    EventParams dic = EventTracking::GameEventDic(gameEvent);
    if (name == kOpen) {
        // Next stores a new count with every call, so it is called once here and both services get
        // the same number.
        dic["trigger_count"] = TriggerCount::Next(name);
        EventTracking::TrackFirebase(name, dic, &UserEventSender::HAS_FIREBASE_TRIGGER_COUNT);
        EventTracking::TrackCustom(name, dic);
    } else if (name == kTutorialEnd) {
        EventTracking::TrackFirebase(name, dic);
        EventTracking::TrackCustom(name, dic);
        EventTracking::TrackProgressionGameAnalytics(EventTracking::ProgressionStatus::Complete,
                                                     LVUP, "TUTORIAL");
    } else if (name == kLevelUp) {
        EventTracking::TrackFirebase(name, dic, &HAS_LEVEL_LABEL);
        EventTracking::TrackCustom(name, dic);
        TrackLevelProgression(gameEvent, "merge_level", LVUP);
    } else if (name == kStageLevelUp) {
        EventTracking::TrackFirebase(name, dic, &HAS_STAGE_LEVEL_LABEL);
        EventTracking::TrackCustom(name, dic);
        TrackLevelProgression(gameEvent, "merge_stage_level", STAGE_LVUP);
    } else if (PlainEvents().count(name)) {
        EventTracking::TrackFirebase(name, dic);
        EventTracking::TrackCustom(name, dic);
    }
}

// Runs after the plain rows have gone out, so a missing or malformed level costs the progression
// event alone. A level of 12 is padded to "0012".
void MergeEventHandler::TrackLevelProgression(const GameEvent& gameEvent, const char* parameter,
                                              const char* progression01) {
    std::optional<long long> level;
    if (gameEvent.SpecificGameParams) {
        const auto it = gameEvent.SpecificGameParams->find(parameter);
        if (it != gameEvent.SpecificGameParams->end())
            level = ParseInteger(EventTracking::TextOf(it->second));
    }
    if (!level) {
        engine::Log::Error("analytics: " + gameEvent.Name + " without an integer '" + parameter +
                           "'; no progression event");
        return;
    }
    EventTracking::TrackProgressionGameAnalytics(EventTracking::ProgressionStatus::Complete,
                                                 progression01,
                                                 DigitsFormat::Pad(*level, kProgressionDigits));
}

}  // namespace qb
