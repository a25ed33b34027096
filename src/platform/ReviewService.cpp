/*
 * Simulates a review flow in two delayed steps: a request hands out a token, and a launch with
 * that token shows the rating dialog. Whether a step succeeds is decided when it is called, and
 * only the reporting waits, through Later, which drops the work if the service is gone by then.
 * The rating itself ends in lastOutcome_ and the log; the client's callback gets no stars.
 */
#include "platform/ReviewService.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace platform {
namespace {

// The pointer lives in the current RunContext and not in a static variable; the returned reference
// lets callers both read and assign it.
ReviewService*& InstalledService() {
    struct Slot {
        ReviewService* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}

}  // namespace

ReviewService::~ReviewService() {
    // Destroying a service that is not the installed one leaves the installed one in place.
    if (InstalledService() == this)
        InstalledService() = nullptr;
}

void ReviewService::Install(ReviewService* service) {
    InstalledService() = service;
}

ReviewService* ReviewService::Installed() {
    return InstalledService();
}

void ReviewService::Later(float seconds, std::function<void()> work) {
    // Without an engine the work runs inside this call, so done can fire before RequestReviewFlow
    // or LaunchReviewFlow returns.
    if (!engine::Engine::HasCurrent()) {
        work();
        return;
    }
    engine::Engine::Current().Routines().After(
        seconds, [self = engine::HandleOf(this), work = std::move(work)] {
            if (self.Get())
                work();
        });
}

void ReviewService::RequestReviewFlow(std::function<void(const RequestResult&)> done) {
    ++requests_;
    const bool fail = behaviour_.failRequest;
    RequestResult result;
    if (fail) {
        result.error = "review request failed (the service is set to fail)";
    } else {
        // Tokens start at 1, which leaves 0 to mean that none is open. After two requests issued 1
        // and 2, only 2 can be launched.
        issuedToken_ = ++lastToken_;
        result.info = ReviewInfo{issuedToken_};
    }
    Later(behaviour_.requestSeconds, [result, done = std::move(done)] {
        if (!result.Ok())
            engine::Log::Error("review service: " + result.error);
        if (done)
            done(result);
    });
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& info,
                                     std::function<void(bool launched)> done) {
    const bool known = info.token != 0 && info.token == issuedToken_;
    const bool launched = known && !behaviour_.failLaunch;
    // Spent at the call and not after the delay, so a second launch during the wait is refused. A
    // launch set to fail leaves the token open for another try.
    if (launched)
        issuedToken_ = 0;  // one request, one flow
    Later(behaviour_.launchSeconds, [this, launched, known, done = std::move(done)]() mutable {
        if (!launched) {
            engine::Log::Error(known ? "review service: launching the flow failed"
                                     : "review service: launch without a granted request");
            if (done)
                done(false);
            return;
        }
        ++launches_;
        engine::Log::Info("review service: the rating flow was shown");
        OnLaunched.Emit();
        ShowDialog(std::move(done));
    });
}

void ReviewService::ShowDialog(std::function<void(bool launched)> done) {
    if (!presenter_) {
        if (done)
            done(true);
        return;
    }
    // The flow ends when the player closes the dialog; the client hears only that it ended.
    auto once = std::make_shared<bool>(false);
    presenter_([self = engine::HandleOf(this), once, done = std::move(done)](const Outcome& o) {
        // A presenter that calls back twice must not record a second outcome or end the flow
        // again.
        if (*once)
            return;
        *once = true;
        if (ReviewService* service = self.Get())
            service->DialogClosed(o);
        if (done)
            done(true);
    });
}

void ReviewService::DialogClosed(const Outcome& outcome) {
    Outcome kept = outcome;
    // Six stars submitted become a dismissal, and stars sent without submitted are set to 0 below,
    // so lastOutcome_ holds 1 to 5 stars only with submitted true.
    if (kept.submitted && (kept.stars < 1 || kept.stars > 5)) {
        engine::Log::Error("review service: a rating of " + std::to_string(kept.stars) +
                           " stars is out of range; taken as dismissed");
        kept = {};
    }
    if (!kept.submitted)
        kept.stars = 0;
    lastOutcome_ = kept;
    if (kept.submitted)
        engine::Log::Info("review service: the player rated " + std::to_string(kept.stars) +
                          (kept.stars == 1 ? " star" : " stars"));
    else
        engine::Log::Info("review service: the player closed the rating dialog without rating");
}

}  // namespace platform
