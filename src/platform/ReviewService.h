#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Signal.h"

#include "engine/Handle.h"

namespace platform {

// Stand-in for the app store's in-app review service. A client asks for a review flow and, with
// the information it got back, launches it; both steps complete later on engine time, on the
// main thread. On a desktop nothing is shown: a launched flow is counted and logged, and the
// game never learns whether the player rated, exactly as on a phone.
//
// Each step can be told to fail, so the game's failure path can be exercised.
class ReviewService : public engine::Trackable {
public:
    // What a successful request hands back; only the service that issued it can launch it.
    struct ReviewInfo {
        std::uint64_t token = 0;
    };
    struct RequestResult {
        std::optional<ReviewInfo> info;
        std::string error;  // empty on success
        bool Ok() const { return info.has_value(); }
    };
    struct Behaviour {
        bool failRequest = false;
        bool failLaunch = false;
        float requestSeconds = 0.2f;
        float launchSeconds = 0.5f;
    };

    ReviewService() = default;
    explicit ReviewService(Behaviour behaviour) : behaviour_(behaviour) {}
    ~ReviewService();
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    void SetBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
    const Behaviour& GetBehaviour() const { return behaviour_; }

    // `done` runs once, after requestSeconds of engine time (at once without an engine).
    void RequestReviewFlow(std::function<void(const RequestResult&)> done);
    // `done(launched)` runs once, after launchSeconds; an unknown ReviewInfo fails.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool launched)> done);

    int RequestCount() const { return requests_; }
    int LaunchCount() const { return launches_; }
    // Raised when a flow was shown to the player.
    engine::Signal<> OnLaunched;

    // The service the game's clients use; nullptr until the application installs one.
    static void Install(ReviewService* service);
    static ReviewService* Installed();

private:
    void Later(float seconds, std::function<void()> work);

    Behaviour behaviour_;
    int requests_ = 0;
    int launches_ = 0;
    std::uint64_t lastToken_ = 0;
    std::uint64_t issuedToken_ = 0;  // the newest request's token; only it can be launched
    // Pending completions hold a weak reference, so a destroyed service calls nobody back.
};

}  // namespace platform
