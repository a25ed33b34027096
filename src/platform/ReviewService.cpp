#include "platform/ReviewService.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace platform {
namespace {

ReviewService*& InstalledService() {
    struct Slot {
        ReviewService* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}

}  // namespace

ReviewService::~ReviewService() {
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
    if (launched)
        issuedToken_ = 0;  // one request, one flow
    Later(behaviour_.launchSeconds, [this, launched, known, done = std::move(done)] {
        if (launched) {
            ++launches_;
            engine::Log::Info("review service: the rating flow was shown");
            OnLaunched.Emit();
        } else {
            engine::Log::Error(known ? "review service: launching the flow failed"
                                     : "review service: launch without a granted request");
        }
        if (done)
            done(launched);
    });
}

}  // namespace platform
