/*
 * Checks how the no-ads right drives the banner, the interstitial switch and the bottom padding of
 * safe areas. NoAdState holds a time-limited or a permanent right and raises OnValueChanged;
 * NoAdSafeAreaController turns the screen shape and the presence of a banner into an inset for
 * each registered area. Expiry is measured on a manual wall clock, apart from the frame time that
 * Step advances, so a test moves the clock first and then steps for the state to notice. The
 * limited right is stored as text under NoAdState::_key and read back when a state starts.
 */
#include <chrono>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/NoAdSafeAreaController.h"
#include "ads/NoAdSafeAreaRoom.h"
#include "analytics/Listen.h"
#include "engine/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "ui/SafeArea.h"

namespace adstest {
namespace {

using namespace std::chrono_literals;

// A safe area as the UI kit's adapter presents it: a bottom padding and a count of re-applies.
class FakeSafeArea : public engine::Component, public qb::ISafeAreaInset {
public:
    engine::GameObject& InsetObject() override { return Object(); }
    float PadBottom() const override { return pad; }
    void SetPadBottom(float p) override { pad = p; }
    void SetAdjustForBanner(bool a) override { adjusts = a; }
    void ApplySafeArea() override { ++applied; }

    // Starts at a value that is neither 0 nor one of the banner insets, so an assertion on the
    // padding passes only after the controller has written it.
    float pad = 12.0f;
    bool adjusts = false;
    int applied = 0;
};

class NoAdTest : public AdsTest {
protected:
    NoAdTest() {
        // A fixed start time makes expiry times exact. The raw pointer is taken before the move,
        // because the engine owns the clock afterwards and the local pointer is then empty.
        auto clock = std::make_unique<engine::ManualClock>(
            std::chrono::system_clock::from_time_t(1'800'000'000));
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
    }
    // The facade ready with a banner on screen, then the no-ads state started.
    qb::NoAdState* Ready(bool settingsGrant = false) {
        StartServices();
        qb::MaxManager* ads = AddMaxManager();
        StepSeconds(0.3f);
        // The banner is put on screen before the state exists, so a right that comes later has a
        // visible banner to take away.
        ads->ShowBanner();
        auto* state = engine_.CreateObject("NoAdState")->AddComponent<qb::NoAdState>();
        // Has to come before the step below, in which the state starts and takes the setting into
        // account.
        state->SetSettingsGrant(settingsGrant);
        Step();
        return state;
    }
    FakeSafeArea* AddSafeArea() {
        auto* area = engine_.CreateObject("SafeArea")->AddComponent<FakeSafeArea>();
        qb::NoAdSafeAreaController::Instance()->AddSafeArea(*area);
        return area;
    }
    // A banner object that was never created counts as off screen, just like one that is inactive.
    bool BannerOnScreen() {
        engine::GameObject* banner = engine_.FindByName("adBanner");
        return banner && banner->ActiveInHierarchy();
    }
    // Not owned: it points into the engine and is valid as long as the engine keeps this clock.
    engine::ManualClock* clock_;
};

TEST(BannerInset, FollowsTheScreenShape) {
    struct Case {
        float w, h;
        bool banner;
        float inset;
    };
    // Tablet shapes scale a 728 by 90 banner to the screen width, whichever way the screen is
    // turned: 768x1024 gives 768 / 728 * 90, about 94.9. Without a banner the inset is 0 for the
    // same phone screen that otherwise gets 168.75.
    const Case cases[] = {
        {1024, 768, true, 1024.0f / 728.0f * 90.0f},  // tablet, about 126.6
        {1080, 1920, true, 168.75f},                  // phone
        {768, 1024, true, 768.0f / 728.0f * 90.0f},   // portrait tablet
        {1080, 1920, false, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(qb::NoAdSafeAreaController::BannerInset({c.w, c.h}, c.banner), c.inset)
            << c.w << "x" << c.h;
    EXPECT_NEAR(qb::NoAdSafeAreaController::BannerInset({1024, 768}, true), 126.6f, 0.01f);
}

// The UI kit's own safe areas find the banner's keeper through the locator: one that follows
// the banner registers when it wakes and keeps the banner's height free; the others do not.
TEST_F(NoAdTest, UiSafeAreasThatFollowTheBannerRegisterWithItsKeeper) {
    // The room has to be registered before an area is added, since the area looks it up when it
    // wakes.
    qb::Locator::Register<qb::ISafeAreaBannerRoom>(std::make_shared<qb::NoAdSafeAreaRoom>());
    auto* controller = qb::NoAdSafeAreaController::Instance();
    ASSERT_NE(controller, nullptr);
    auto addArea = [this](bool bannerAdjust) {
        // Each area gets a canvas of its own and is stretched over it, so its height on screen
        // shows directly how much the padding takes away.
        engine::GameObject* o =
            engine::UiFactory::CreateCanvas(engine_, "Canvas")->Object().CreateChild("SafeArea");
        o->Transform().Stretch();
        return o->AddComponent<qb::SafeArea>(bannerAdjust);
    };
    // The controller is a shared instance, so the test compares with a baseline instead of
    // expecting a count of zero.
    const std::size_t before = controller->SafeAreaCount();
    qb::SafeArea* plain = addArea(false);
    EXPECT_EQ(controller->SafeAreaCount(), before);
    qb::SafeArea* banner = addArea(true);
    EXPECT_EQ(controller->SafeAreaCount(), before + 1);
    Step();
    // No no-ads right here: the bottom keeps the phone banner's height free.
    const float inset = qb::NoAdSafeAreaController::BannerInset({1080, 1920}, true);
    EXPECT_FLOAT_EQ(banner->PadBottom(), inset);
    // On the 1080x1920 screen this leaves 1920 - 168.75 = 1751.25 in height.
    EXPECT_NEAR(banner->Object().Transform().ScreenRect().h, 1920 - inset, 1e-2);
    EXPECT_NEAR(plain->Object().Transform().ScreenRect().h, 1920, 1e-3);
    // With the right the controller takes the room back and the area re-fits.
    controller->Adjust(*banner, /*hasBanner=*/false);
    EXPECT_FLOAT_EQ(banner->PadBottom(), 0);
    EXPECT_NEAR(banner->Object().Transform().ScreenRect().h, 1920, 1e-3);
}

TEST_F(NoAdTest, SafeAreasGetTheBannerInsetForTheirScreen) {
    Ready();
    FakeSafeArea* area = AddSafeArea();
    EXPECT_TRUE(area->adjusts);
    EXPECT_FLOAT_EQ(area->pad, 168.75f);
    // A new screen size reaches areas that are already registered; they need not register again.
    qb::NoAdSafeAreaController::Instance()->SetScreenSize({1024, 768});
    EXPECT_NEAR(area->pad, 126.6f, 0.01f);
    EXPECT_GE(area->applied, 2);
}

TEST_F(NoAdTest, LimitedRightExpiringWhileRunningRaisesFalseOnceAndRestoresTheInset) {
    qb::NoAdState* state = Ready();
    FakeSafeArea* area = AddSafeArea();
    std::vector<bool> changes;
    auto watch = qb::Listen(qb::NoAdState::OnValueChanged(), [&](bool v) { changes.push_back(v); });

    state->GrantLimited(60s);
    EXPECT_TRUE(qb::NoAdState::IsLimited());
    // Checked without a step: the grant itself clears the inset and hides the banner.
    EXPECT_FLOAT_EQ(area->pad, 0.0f);
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_TRUE(Prefs().HasKey(qb::NoAdState::_key));

    clock_->Advance(59s);
    Step(3);
    EXPECT_EQ(changes, std::vector<bool>{true});
    // The clock now stands at 61 s, one past the 60 s right. Running five frames shows that the
    // expiry is raised once and not again in each frame.
    clock_->Advance(2s);
    Step(5);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(qb::NoAdState::IsNoAd());
    // The minimum time point stands for having no expiry.
    EXPECT_EQ(qb::NoAdState::ExpiredTime(), engine::WallClock::TimePoint::min());
    EXPECT_FALSE(Prefs().HasKey(qb::NoAdState::_key));
    EXPECT_FLOAT_EQ(area->pad, 168.75f);
    EXPECT_TRUE(BannerOnScreen()) << "the banner comes back with the right's end";
}

TEST_F(NoAdTest, LimitedGrantsExtendAndNeverShorten) {
    qb::NoAdState* state = Ready();
    const auto start = clock_->Now();
    state->GrantLimited(60s);
    state->GrantLimited(30s);
    // The second grant adds to what is left instead of replacing it: 60 s + 30 s = 90 s from the
    // start.
    EXPECT_EQ(qb::NoAdState::ExpiredTime(), start + 90s);
    state->GrantLimited(0s);
    state->GrantLimited(-10s);
    EXPECT_EQ(qb::NoAdState::ExpiredTime(), start + 90s);
    EXPECT_EQ(Prefs().GetString(qb::NoAdState::_key, ""), qb::NoAdState::FormatTime(start + 90s));
    // The time-limited right leaves the interstitial switch alone.
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::INTER_VISIBLE, 1), 1);
}

TEST_F(NoAdTest, StoredExpiryIsReadBackOrDroppedWhenUnusable) {
    struct Case {
        std::string text;
        bool limited;
    };
    // The same instant as the fixture's clock, so one hour either way lies clearly in the future
    // or the past for the state.
    const auto now = std::chrono::system_clock::from_time_t(1'800'000'000);
    const Case cases[] = {
        {qb::NoAdState::FormatTime(now + 1h), true},
        {qb::NoAdState::FormatTime(now - 1h), false},
        {"not a time", false},
        {"2027-13-40T00:00:00Z", false},
        {qb::NoAdState::FormatTime(now + 1h) + "junk", false},
        {"", false},
    };
    // The text is read when a state starts, so each round stores its text first and then creates a
    // new state. An expiry that is past or malformed, even one with extra characters after a valid
    // time, also has its key removed.
    for (const Case& c : cases) {
        Prefs().SetString(qb::NoAdState::_key, c.text);
        auto* state = engine_.CreateObject("NoAdState")->AddComponent<qb::NoAdState>();
        Step();
        EXPECT_EQ(qb::NoAdState::IsLimited(), c.limited) << c.text;
        EXPECT_EQ(Prefs().HasKey(qb::NoAdState::_key), c.limited) << c.text;
        // Destroying the state and stepping once lets the next round start without the previous
        // one.
        engine_.Destroy(&state->Object());
        Step();
    }
}

TEST_F(NoAdTest, PermanentRightTurnsBothSwitchesOffAtOnce) {
    qb::NoAdState* state = Ready();
    // Without this check, a banner that never appeared would satisfy the hidden assertion below.
    ASSERT_TRUE(BannerOnScreen());
    std::vector<bool> changes;
    auto watch = qb::Listen(qb::NoAdState::OnValueChanged(), [&](bool v) { changes.push_back(v); });

    state->SetPermanentRight(true);
    EXPECT_FALSE(BannerOnScreen()) << "hidden in the same frame";
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::INTER_VISIBLE, -1), 0);
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::BANNER_VISIBLE, -1), 0);
    int fallbacks = 0;
    qb::IAdManager::Instance()->ShowInterstitial([&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);

    // Taking the right away writes the interstitial switch back to 1 and brings the banner back,
    // again without a frame in between.
    state->SetPermanentRight(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::INTER_VISIBLE, -1), 1);
    EXPECT_TRUE(BannerOnScreen());
}

TEST_F(NoAdTest, SettingGrantsThePermanentRightAtStart) {
    Ready(/*settingsGrant=*/true);
    EXPECT_TRUE(qb::NoAdState::IsUnlimited());
    EXPECT_FALSE(BannerOnScreen());
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::INTER_VISIBLE, -1), 0);
}

}  // namespace
}  // namespace adstest
