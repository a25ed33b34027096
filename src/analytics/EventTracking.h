#pragma once

#include <string>
#include <vector>

#include "analytics/AdRevenuePaid.h"
#include "analytics/EventParams.h"
#include "analytics/LabelList.h"
#include "analytics/UserPropertyEvent.h"
#include "core/GameEvent.h"
#include "platform/SecondAnalyticsService.h"

namespace qb {

// Turns game events, user-property events and paid impressions into parameter dictionaries
// and sends them to the analytics services, including the labelled events whose names carry
// parameter values. Without installed analytics services nothing is sent (logged).
class EventTracking {
public:
    using ProgressionStatus = platform::SecondAnalyticsService::ProgressionStatus;

    // Logs `eventName` with every parameter twice (typed, then as text) and, for each label
    // dictionary whose parameters are all present, the composed name with the same list.
    static void TrackFirebase(const std::string& eventName, const EventParams& parameters,
                              const LabelList* addToEventName = nullptr);
    // A design event of the second service with the dictionary as custom fields.
    static void TrackCustom(const std::string& eventName, const EventParams& parameters);
    static void TrackCustomGameAnalytics(const std::string& eventName,
                                         const EventParams& parameters);
    static void TrackProgressionGameAnalytics(ProgressionStatus status,
                                              const std::string& progression01,
                                              const std::string& progression02);
    // One paid impression: "ad_impression" to the primary service, an ad event and the
    // "adImpression" and "ltv_gain" design events to the second.
    static void TrackAd(const AdRevenuePaid& adRevenuePaid);

    static EventParams GameEventDic(const GameEvent& gameEvent);
    static EventParams UserPropertyEventDic(const UserPropertyEvent& event);
    // "key=value;" for each entry, for logs.
    static std::string ParseEventValues(const EventParams& values);

    // The names TrackFirebase composes from `labels` (without the plain event name).
    static std::vector<std::string> LabelledNames(const std::string& eventName,
                                                  const EventParams& parameters,
                                                  const LabelList& labels);
    // The text form of a value: text as is, numbers in decimal, null as empty text.
    static std::string TextOf(const nlohmann::ordered_json& value);
};

}  // namespace qb
