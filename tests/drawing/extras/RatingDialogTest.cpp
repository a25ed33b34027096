/*
 * Checks what a player's answer in the rating dialog sends back, first through the dialog alone
 * and then through the panel and the review service. The first four tests open the dialog with a
 * callback that records its answers, drive it by button or direct call, step the engine and
 * compare the record. The last two put a presenter callback in the dialog's place, so the outcome
 * kept by the service can be checked with no dialog on screen. Both halves hold to one answer per
 * flow, and a flow that ends without a valid submitted rating is recorded as zero stars, not
 * submitted.
 */
#include <optional>
#include <string>
#include <vector>

#include "ExtrasFixture.h"
#include "drawing/extras/RatingPanel.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/ReviewService.h"
#include "ui/RatingDialog.h"

namespace extrastest {
namespace {

using Outcome = platform::ReviewService::Outcome;

// The index just past the newest log line, or 0 for an empty log. Taken before an action and
// handed to Logged, it keeps lines from earlier cases out of the search.
std::size_t NextLogIndex() {
    const auto lines = engine::Log::Recent();
    return lines.empty() ? 0 : lines.back().index + 1;
}

// Whether a log line written since `since` holds `words`.
bool Logged(std::size_t since, const std::string& words) {
    for (const engine::Log::Line& line : engine::Log::Recent(since))
        if (line.text.find(words) != std::string::npos)
            return true;
    return false;
}

// The rating dialog the review stand-in shows, on its own: what the player's taps send back.
class RatingDialogTest : public ExtrasTest {
protected:
    // One entry per call of the close callback, so the size of closed_ tells how many times the
    // dialog answered.
    struct Closed {
        int stars;
        bool submitted;
    };
    qb::RatingDialog* Open() {
        return qb::RatingDialog::Open(engine_, [this](int stars, bool submitted) {
            closed_.push_back({stars, submitted});
        });
    }
    // Clicks without looking at interactable first, and returns the button for further checks. A
    // name that is not found fails the expectation but lets the test run on with a null result; an
    // object without a Button gives null too.
    engine::Button* Press(const std::string& name) {
        engine::GameObject* object = engine_.FindByName(name);
        EXPECT_NE(object, nullptr) << name;
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->Click();
        return button;
    }
    std::string StarSprite(int i) {
        return engine_.FindByName("ratingStar" + std::to_string(i))
            ->GetComponent<engine::Image>()
            ->sprite;
    }
    // A dialog that is still found by name but already marked destroyed counts as closed.
    bool DialogOpen() {
        engine::GameObject* dialog = engine_.FindByName(qb::RatingDialog::kObjectName);
        return dialog && !dialog->IsDestroyed();
    }

    std::vector<Closed> closed_;
};

TEST_F(RatingDialogTest, TheLastStarTappedIsSentAndLightsThatManyStars) {
    struct Case {
        std::vector<int> taps;
        int sent;
    };
    // The two-tap cases go down as well as up: after 5 and then 2, stars 1 and 2 are lit and 3 to
    // 5 are empty, so a later tap replaces the earlier one instead of adding to it.
    for (const Case& c : {Case{{3}, 3}, Case{{5, 2}, 2}, Case{{1}, 1}, Case{{2, 5}, 5}}) {
        // The cases share one fixture; with the previous answer left in, the size check below
        // would see 2.
        closed_.clear();
        Open();
        for (int tap : c.taps)
            Press("ratingStar" + std::to_string(tap));
        for (int i = 1; i <= qb::RatingDialog::kMaxStars; ++i)
            EXPECT_EQ(StarSprite(i), i <= c.sent ? "sprites/ui/star" : "sprites/ui/star_empty")
                << "star " << i << " after " << c.taps.size() << " taps";
        Press("ratingSubmitButton");
        Step();
        ASSERT_EQ(closed_.size(), 1u);
        EXPECT_EQ(closed_[0].stars, c.sent);
        EXPECT_TRUE(closed_[0].submitted);
        EXPECT_FALSE(DialogOpen()) << "the dialog goes once it has answered";
    }
}

TEST_F(RatingDialogTest, SubmitSleepsUntilAStarIsChosenAndNotNowDismissesOnce) {
    qb::RatingDialog* dialog = Open();
    EXPECT_FALSE(Press("ratingSubmitButton")->interactable);
    // Goes past the sleeping button, so the dialog's own refusal to send without a star is tested
    // as well.
    dialog->Submit();
    Step();
    EXPECT_TRUE(closed_.empty()) << "nothing to send yet";
    EXPECT_TRUE(DialogOpen());
    Press("ratingNotNowButton");
    // Both calls reach a dialog that has already answered, before the next Step, and must not add
    // a second entry.
    dialog->NotNow();
    dialog->Submit();
    Step();
    ASSERT_EQ(closed_.size(), 1u) << "one answer, whatever comes after";
    EXPECT_EQ(closed_[0].stars, 0);
    EXPECT_FALSE(closed_[0].submitted);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(RatingDialogTest, AStarCountOutsideOneToFiveIsLoggedAndChangesNothing) {
    qb::RatingDialog* dialog = Open();
    dialog->ChooseStars(2);
    // 0 and 6 lie just outside the range. The choice stays at 2 and is not pulled to the nearest
    // allowed value.
    for (int bad : {0, 6, -1}) {
        dialog->ChooseStars(bad);
        EXPECT_EQ(dialog->Stars(), 2) << bad;
    }
    dialog->Submit();
    Step();
    ASSERT_EQ(closed_.size(), 1u);
    EXPECT_EQ(closed_[0].stars, 2);
}

TEST_F(RatingDialogTest, ADialogTakenDownFromOutsideStillEndsTheFlowAsADismissal) {
    qb::RatingDialog* dialog = Open();
    dialog->ChooseStars(4);
    // Four stars were chosen but not submitted, so the callback still has to come, with 0 and
    // false; otherwise whoever waits for the flow to end would go on waiting.
    engine_.Destroy(&dialog->Object());
    Step();
    ASSERT_EQ(closed_.size(), 1u);
    EXPECT_EQ(closed_[0].stars, 0);
    EXPECT_FALSE(closed_[0].submitted);
}

// The whole flow through the rating panel: the store keeps the stars, the game hears only that
// the flow ended and never raises its star-rating signal.
TEST_F(RatingDialogTest, TheStoreKeepsTheStarsAndTheGameOnlyHearsTheFlowEnded) {
    struct Case {
        const char* name;
        std::optional<int> stars;  // none: "Not now"
        Outcome kept;
        const char* logged;
    };
    for (const Case& c :
         {Case{"rated", 4, {4, true}, "review service: the player rated 4 stars"},
          Case{"not now", std::nullopt, {0, false}, "closed the rating dialog without rating"}}) {
        SCOPED_TRACE(c.name);
        // The panel asks once per installation, so the flag stored by the first case would stop
        // Show from requesting anything in the second.
        Prefs().DeleteAll();
        // Request and launch take 0.1 s each, 0.2 s together, which fits well within the 0.5 s
        // stepped below.
        platform::ReviewService service({.requestSeconds = 0.1f, .launchSeconds = 0.1f});
        std::function<void(const Outcome&)> close;
        // Keeps the callback instead of answering, which holds the flow open so the waiting state
        // can be checked.
        service.SetDialogPresenter(
            [&](std::function<void(const Outcome&)> closed) { close = std::move(closed); });
        auto* panel = Screen()->CreateChild("RatingPanel")->AddComponent<qb::RatingPanel>();
        panel->SetReviewService(&service);
        int signalled = 0;
        panel->OnSubmitted.Connect([&](int) { ++signalled; });
        panel->Show();
        StepSeconds(0.5f);
        ASSERT_TRUE(close) << "the launched flow shows the dialog";
        EXPECT_EQ(service.LaunchCount(), 1);
        EXPECT_TRUE(panel->IsRequesting()) << "the flow waits for the player";
        EXPECT_FALSE(service.LastOutcome().has_value());
        const std::size_t logFrom = NextLogIndex();
        close(c.stars ? Outcome{*c.stars, true} : Outcome{});
        close(Outcome{1, true});  // a second answer is not taken
        StepSeconds(0.1f);
        EXPECT_FALSE(panel->IsRequesting());
        ASSERT_TRUE(service.LastOutcome().has_value());
        EXPECT_EQ(service.LastOutcome()->stars, c.kept.stars);
        EXPECT_EQ(service.LastOutcome()->submitted, c.kept.submitted);
        EXPECT_EQ(signalled, 0);
        EXPECT_TRUE(Logged(logFrom, c.logged));
        // The panel holds a pointer to this pass's service, so it is taken down before the service
        // goes out of scope.
        engine_.Destroy(&panel->Object());
        Step();
    }
}

TEST_F(RatingDialogTest, AnOutOfRangeRatingReachingTheStoreIsKeptAsADismissal) {
    // With both delays at zero, one Step is enough for the request and one more for the launch.
    platform::ReviewService service({.requestSeconds = 0, .launchSeconds = 0});
    service.SetDialogPresenter([](std::function<void(const Outcome&)> closed) {
        closed(Outcome{9, true});
    });
    std::optional<platform::ReviewService::RequestResult> request;
    service.RequestReviewFlow([&](const auto& r) { request = r; });
    Step();
    ASSERT_TRUE(request && request->Ok());
    bool ended = false;
    const std::size_t logFrom = NextLogIndex();
    service.LaunchReviewFlow(*request->info, [&](bool launched) { ended = launched; });
    Step();
    EXPECT_TRUE(ended);
    ASSERT_TRUE(service.LastOutcome().has_value());
    EXPECT_FALSE(service.LastOutcome()->submitted);
    // Nine stars become 0, not the nearest allowed 5, while the launch itself still reports
    // success.
    EXPECT_EQ(service.LastOutcome()->stars, 0);
    EXPECT_TRUE(Logged(logFrom, "a rating of 9 stars is out of range"));
}

}  // namespace
}  // namespace extrastest
