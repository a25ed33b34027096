/*
 * Turns level ends, shown interstitials and ratings into progression, ad and design events of the
 * second service. Every method fetches the service anew and, when none is installed, logs an error
 * and sends nothing.
 */
#include "analytics/GameAnalyticsEventSender.h"

#include "analytics/DigitsFormat.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"

namespace qb {
namespace {

// A minimum width: level 7 gives "Level_007", level 1234 gives "Level_1234".
constexpr int kDigits = 3;

platform::SecondAnalyticsService* Second(const char* what) {
    if (platform::AnalyticsServices::HasCurrent())
        return &platform::AnalyticsServices::Current().Second();
    engine::Log::Error(std::string("GameAnalyticsEventSender: no analytics services installed; ") +
                       what + " was not sent");
    return nullptr;
}

}  // namespace

void GameAnalyticsEventSender::SingletonAwake() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
}

void GameAnalyticsEventSender::PostLevelEnd(int level, const std::string& /*stageName*/,
                                            int stageId) {
    auto* second = Second("the level end");
    if (!second)
        return;
    using Status = platform::SecondAnalyticsService::ProgressionStatus;
    // The padded number comes first and the fixed series name second, so level and stage id
    // complete as two separate progressions.
    second->NewProgressionEvent(Status::Complete, "Level_" + DigitsFormat::Pad(level, kDigits),
                                "Level_Progress");
    second->NewProgressionEvent(Status::Complete, "Id_" + DigitsFormat::Pad(stageId, kDigits),
                                "Stage_Id_Progress");
}

// The running count is not part of the event; each call reports one shown interstitial with the
// fixed duration.
void GameAnalyticsEventSender::PostEventOnINSTShownIfNeed(int /*times*/) {
    if (auto* second = Second("the interstitial"))
        second->NewAdEvent(platform::SecondAnalyticsService::AdAction::Show,
                           platform::SecondAnalyticsService::AdType::Interstitial, "MAX", "",
                           kInterstitialDurationSeconds);
}

// The level goes into the event id and the stars are its value: 4 stars at level 7 send
// "Rating:Level_007" with 4.
void GameAnalyticsEventSender::PostEventOnRating(int star, int level) {
    if (auto* second = Second("the rating"))
        second->NewDesignEvent("Rating:Level_" + DigitsFormat::Pad(level, kDigits), star);
}

}  // namespace qb
