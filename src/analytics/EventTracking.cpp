/*
 * Builds parameter dictionaries from events and sends events to the services of the installed set.
 * The two dictionary builders write their fixed entries first and then merge the event's specific
 * values as text, which callers pass on to the tracking methods. Each tracking method looks the
 * services up anew and gives up after a logged error when none are installed. No state is kept
 * between calls, so no order of calls is needed.
 */
#include "analytics/EventTracking.h"

#include <cstdint>
#include <initializer_list>

#include "analytics/DigitsFormat.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"

namespace qb {
namespace {

constexpr int kLevelDigits = 4;

// Returns null after logging when nothing is installed, so callers only test the pointer. The name
// serves the log message alone.
platform::AnalyticsServices* Services(const std::string& eventName) {
    if (platform::AnalyticsServices::HasCurrent())
        return &platform::AnalyticsServices::Current();
    engine::Log::Error("analytics: no analytics services installed; '" + eventName +
                       "' was not sent");
    return nullptr;
}

// Floats are tested before integers, and unsigned values count as integers here. Whatever is
// neither, booleans included, goes out as text.
platform::AnalyticsParameter Typed(const std::string& name, const nlohmann::ordered_json& value) {
    if (value.is_number_float())
        return {name, value.get<double>()};
    if (value.is_number_integer())
        return {name, value.get<std::int64_t>()};
    return {name, EventTracking::TextOf(value)};
}

// The fixed entries of a dictionary win: a specific value of the same name is reported and
// left out instead of replacing them.
void AppendSpecific(EventParams& out, const std::string& name, const nlohmann::ordered_json& value,
                    std::initializer_list<const char*> reserved, const char* what) {
    for (const char* fixed : reserved) {
        if (name == fixed) {
            engine::Log::Error(std::string("analytics: ") + what + " parameter '" + name +
                               "' clashes with a fixed entry and was left out");
            return;
        }
    }
    // The value is stored as text even when it was a number, so a later typed send of this entry
    // carries text too.
    out[name] = EventTracking::TextOf(value);
}

// Maps the impression's format to the second service's enum. MRec has no case and ends up as
// Undefined, like an undefined type.
platform::SecondAnalyticsService::AdType SecondAdType(AdType type) {
    using Second = platform::SecondAnalyticsService::AdType;
    switch (type) {
        case AdType::Interstitial:
            return Second::Interstitial;
        case AdType::Rewarded:
            return Second::RewardedVideo;
        case AdType::Banner:
            return Second::Banner;
        default:
            return Second::Undefined;
    }
}

// The "type" text of the "ltv_gain" event; MRec and Undefined give an empty text.
const char* LtvType(AdType type) {
    switch (type) {
        case AdType::Rewarded:
            return "reward";
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Banner:
            return "banner";
        default:
            return "";
    }
}

}  // namespace

std::string EventTracking::TextOf(const nlohmann::ordered_json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // Strings and null are handled before dump(), which would put quotes around a string and write
    // null as the word "null".
    if (value.is_null())
        return "";
    return value.dump();
}

// Builds one name per label dictionary by appending each parameter's prefix and value in the
// dictionary's own order. With event "HUNT", a label level → "lv" and level "0012", the name is
// "HUNT_lv_0012"; with an empty prefix it is "HUNT_0012".
std::vector<std::string> EventTracking::LabelledNames(const std::string& eventName,
                                                      const EventParams& parameters,
                                                      const LabelList& labels) {
    std::vector<std::string> names;
    for (const LabelDictionary& dictionary : labels) {
        // An empty dictionary would otherwise count as complete and yield the plain event name,
        // which TrackFirebase has already logged.
        if (dictionary.empty())
            continue;
        std::string name = eventName;
        bool complete = true;
        for (const auto& [parameter, prefix] : dictionary) {
            const auto it = parameters.find(parameter);
            // One absent parameter discards the whole name, so no half-composed event name gets
            // out.
            if (it == parameters.end()) {
                complete = false;
                break;
            }
            if (!prefix.empty())
                name += "_" + prefix;
            name += "_" + TextOf(*it);
        }
        if (complete)
            names.push_back(std::move(name));
    }
    return names;
}

void EventTracking::TrackFirebase(const std::string& eventName, const EventParams& parameters,
                                  const LabelList* addToEventName) {
    platform::AnalyticsServices* services = Services(eventName);
    if (!services)
        return;
    std::vector<platform::AnalyticsParameter> list;
    for (const auto& [name, value] : parameters.items()) {
        // The typed and the text entry share one name and stay next to each other, so the list
        // holds two entries per parameter.
        list.push_back(Typed(name, value));
        list.push_back({name, TextOf(value)});
    }
    services->Primary().LogEvent(eventName, list);
    if (!addToEventName)
        return;
    for (const std::string& labelled : LabelledNames(eventName, parameters, *addToEventName))
        services->Primary().LogEvent(labelled, list);
}

void EventTracking::TrackCustom(const std::string& eventName, const EventParams& parameters) {
    TrackCustomGameAnalytics(eventName, parameters);
}

void EventTracking::TrackCustomGameAnalytics(const std::string& eventName,
                                             const EventParams& parameters) {
    // The conversion to plain json sorts the keys by name, so the insertion order of the
    // dictionary ends here.
    if (platform::AnalyticsServices* services = Services(eventName))
        services->Second().NewDesignEvent(eventName, nlohmann::json(parameters));
}

void EventTracking::TrackProgressionGameAnalytics(ProgressionStatus status,
                                                  const std::string& progression01,
                                                  const std::string& progression02) {
    // There is no event name in this call, so the first progression part identifies it in the
    // error log.
    if (platform::AnalyticsServices* services = Services(progression01))
        services->Second().NewProgressionEvent(status, progression01, progression02);
}

// Sends four events from one impression. The services are looked up once at the top, so a missing
// set logs a single error and no event goes out.
void EventTracking::TrackAd(const AdRevenuePaid& ad) {
    platform::AnalyticsServices* services = Services("ad_impression");
    if (!services)
        return;
    services->Primary().LogEvent("ad_impression", ad.ToFirebaseParameters());
    auto& second = services->Second();
    second.NewAdEvent(platform::SecondAnalyticsService::AdAction::Show, SecondAdType(ad.Type),
                      ad.AdSource, ad.AdPlacement);
    second.NewDesignEvent("adImpression", nlohmann::json(ad.ToDictionary()));
    EventParams ltv = EventParams::object();
    ltv["revenue_value"] = ad.Value;
    ltv["type"] = LtvType(ad.Type);
    second.NewDesignEvent("ltv_gain", nlohmann::json(ltv));
}

// Level, main level and id are padded to four digits: level 12 becomes "0012", while 12345 stays
// whole. They are therefore text in the dictionary and in any labelled name built from it.
EventParams EventTracking::GameEventDic(const GameEvent& e) {
    EventParams out = EventParams::object();
    out["segmentId"] = e.SegmentID;
    out["level"] = DigitsFormat::Pad(e.Level, kLevelDigits);
    out["main_level"] = DigitsFormat::Pad(e.MainLevel, kLevelDigits);
    out["id"] = DigitsFormat::Pad(e.ID, kLevelDigits);
    out["rewardedCoinAmount"] = e.RewardedCoinAmount;
    if (e.SpecificGameParams)
        for (const auto& [name, value] : *e.SpecificGameParams)
            AppendSpecific(out, name, value,
                           {"segmentId", "level", "main_level", "id", "rewardedCoinAmount"},
                           "game-event");
    return out;
}

// Counts and numbers are written as unpadded decimal text, unlike the padded levels of
// GameEventDic.
EventParams EventTracking::UserPropertyEventDic(const UserPropertyEvent& e) {
    EventParams out = EventParams::object();
    out["segmentId"] = e.SegmentID;
    out["levelMax"] = std::to_string(e.LevelMax);
    out["totalCount"] = std::to_string(e.Total);
    out["sessionCount"] = std::to_string(e.CurrentSession);
    out["dayCount"] = e.CurrentDay;
    out["sessionNumber"] = std::to_string(e.SessionNumber);
    out["dayNumber"] = std::to_string(e.DayNumber);
    out["currentScreen"] = e.CurrentScreen;
    // Only an object has named entries; iterating an array would yield its indexes as parameter
    // names.
    if (e.SpecificKeyValues.is_object())
        for (const auto& [name, value] : e.SpecificKeyValues.items())
            AppendSpecific(out, name, value,
                           {"segmentId", "levelMax", "totalCount", "sessionCount", "dayCount",
                            "sessionNumber", "dayNumber", "currentScreen"},
                           "user-property");
    return out;
}

// Every entry ends with a semicolon, the last one included: level "0012" and id "0003" give
// "level=0012;id=0003;". An empty dictionary gives an empty text.
std::string EventTracking::ParseEventValues(const EventParams& values) {
    std::string out;
    for (const auto& [name, value] : values.items())
        out += name + "=" + TextOf(value) + ";";
    return out;
}

}  // namespace qb
