/*
 * Runs the rating prompt as a coroutine with two waits, one for the service's answer and one for
 * the launched dialog to close. A stored flag is checked before anything else and ends later calls
 * early.
 */
#include "drawing/extras/RatingPanel.h"

#include <memory>

#include "core/GameStores.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "platform/ReviewService.h"

namespace qb {

// A flag that was never stored reads as -1, so only a stored 1 counts.
bool RatingPanel::AlreadyRated() {
    return GameStores::Prefs().GetInt(ALREADY_RATED_KEY, -1) == 1;
}

void RatingPanel::Show() {
    if (AlreadyRated())
        return;
    platform::ReviewService* service = service_ ? service_ : platform::ReviewService::Installed();
    // Stored ahead of the service check, so a call that finds no service also counts as made.
    GameStores::Prefs().SetInt(ALREADY_RATED_KEY, 1);
    if (!service) {
        engine::Log::Error("RatingPanel: no review service is installed; the prompt is skipped");
        return;
    }
    routine_ = StartRoutine(ReviewRoutine(service));
}

engine::Routine RatingPanel::ReviewRoutine(platform::ReviewService* service) {
    // The service outlives the stage screen (the application owns it); the answers are shared
    // with the callbacks so a routine cancelled mid-wait leaves nothing dangling.
    auto request = std::make_shared<std::optional<platform::ReviewService::RequestResult>>();
    service->RequestReviewFlow(
        [request](const platform::ReviewService::RequestResult& r) { *request = r; });
    auto answered = engine::Wait::Until([request] { return request->has_value(); });
    co_await answered;
    // The info is dereferenced below, so an answer that is not Ok has to end the routine here.
    if (!(*request)->Ok())
        co_return;

    auto launched = std::make_shared<bool>(false);
    service->LaunchReviewFlow(*(*request)->info, [launched](bool) { *launched = true; });
    auto closed = engine::Wait::Until([launched] { return *launched; });
    co_await closed;
}

}  // namespace qb
