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
// main thread. A launched flow shows the store's rating dialog through the dialog presenter the
// application installs (without one nothing is shown and the flow ends at once). The player's
// stars stay with the store: the service logs and keeps them, and the client only hears that the
// flow ended, never whether the player rated, exactly as on a phone.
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
    // What the player did with the rating dialog: stars 1 to 5 sent, or dismissed ("Not now").
    struct Outcome {
        int stars = 0;
        bool submitted = false;
    };
    // Shows the rating dialog and calls `closed` once when the player is done with it.
    using DialogPresenter = std::function<void(std::function<void(const Outcome&)> closed)>;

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

    void SetDialogPresenter(DialogPresenter presenter) { presenter_ = std::move(presenter); }
    bool HasDialogPresenter() const { return static_cast<bool>(presenter_); }
    // The last dialog's outcome, once one has closed; the store's side, not the game's.
    const std::optional<Outcome>& LastOutcome() const { return lastOutcome_; }

    int RequestCount() const { return requests_; }
    int LaunchCount() const { return launches_; }
    // Raised when a flow was shown to the player.
    engine::Signal<> OnLaunched;

    // The service the game's clients use; nullptr until the application installs one.
    static void Install(ReviewService* service);
    static ReviewService* Installed();

private:
    void Later(float seconds, std::function<void()> work);
    void ShowDialog(std::function<void(bool launched)> done);
    void DialogClosed(const Outcome& outcome);

    Behaviour behaviour_;
    int requests_ = 0;
    int launches_ = 0;
    std::uint64_t lastToken_ = 0;
    std::uint64_t issuedToken_ = 0;  // the newest request's token; only it can be launched
    DialogPresenter presenter_;
    std::optional<Outcome> lastOutcome_;
    // Pending completions hold a weak reference, so a destroyed service calls nobody back.
};

}  // namespace platform
