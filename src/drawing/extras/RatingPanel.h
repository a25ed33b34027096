#pragma once

#include "engine/Component.h"
#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"

namespace platform {
class ReviewService;
}

namespace qb {

// Asks the platform's in-app review service for its rating dialog, once per installation. The
// game shows nothing of its own and never learns the outcome.
class RatingPanel : public engine::Component {
public:
    static constexpr const char* ALREADY_RATED_KEY = "ALREADY_RATED";

    // Kept for listeners of a star rating; the store's dialog never reports one.
    engine::Signal<int> OnSubmitted;

    // Starts the review request unless it was already made; the flag is stored at once, before
    // the request has finished, so a failure or a crash never asks twice.
    void Show();

    // The service to ask; without one the installed service is used.
    void SetReviewService(platform::ReviewService* service) { service_ = service; }
    static bool AlreadyRated();
    bool IsRequesting() const { return routine_.IsRunning(); }

private:
    engine::Routine ReviewRoutine(platform::ReviewService* service);

    platform::ReviewService* service_ = nullptr;
    engine::RoutineHandle routine_;
};

}  // namespace qb
