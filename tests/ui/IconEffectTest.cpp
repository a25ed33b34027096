#include <functional>
#include <utility>
#include <vector>

#include "WidgetKitFixture.h"
#include "engine/ui/Image.h"
#include "ui/IconEffect.h"
#include "ui/IconEffectManager.h"
#include "ui/SoundManager.h"

namespace qb::kittest {
namespace {

// A flight from a box at the lower left to a counter at the top right of one canvas, with the
// value notifications recorded.
class IconEffectTest : public WidgetKitTest {
protected:
    IconEffectTest() {
        engine::GameObject* canvas = Canvas();
        start_ = engine::UiFactory::CreateImage(canvas, "box", {}, {}, {80, 80});
        start_->Object().Transform().Place({0, 0}, {200, 1500}, {80, 80});
        counter_ = engine::UiFactory::CreateImage(canvas, "counter", {}, {}, {80, 80});
        counter_->Object().Transform().Place({0, 0}, {900, 100}, {80, 80});
        engine::GameObject* holder = canvas->CreateChild("merge_coin");
        holder->Transform().Stretch();
        effect_ = holder->AddComponent<IconEffect>();
        effect_->IconEffectName = "merge_coin";
        effect_->target = &counter_->Object();
        effect_->onValueChange.Connect([this](int v) { ints_.push_back(v); });
        effect_->onValueChangeDouble.Connect([this](double v) { doubles_.push_back(v); });
        effect_->onComplete.Connect([this] { ++completions_; });
    }

    void Run(double now, double add, int count) {
        effect_->RunEffect(&start_->Object(), now, add, count);
    }
    // Long enough for every launch and flight of the largest run.
    void StepUntilLanded() {
        StepSeconds(effect_->PopTime + effect_->exTime + effect_->flyTime + 0.2f);
    }
    int IconsAlive() const {
        int n = 0;
        for (engine::GameObject* child : effect_->Object().Children())
            n += child->Name() == "merge_coin_icon" && !child->IsDestroyed();
        return n;
    }

    engine::Image* start_ = nullptr;
    engine::Image* counter_ = nullptr;
    IconEffect* effect_ = nullptr;
    std::vector<int> ints_;
    std::vector<double> doubles_;
    int completions_ = 0;
};

TEST(IconEffectMath, IconCountBatchAndSoundSpacing) {
    struct Case {
        int cnt;
        float popTime;
        int icons;
        int batch;
        int soundEvery;
    };
    const Case cases[] = {
        {500, 0.35f, 200, 17, 50},  // capped at coinMax; 0.03 x 200 / 0.35 = 17.1
        {10, 0.35f, 10, 0, 2},      // fewer than 12 icons at 0.35 s: one a frame
        {7, 0.35f, 7, 0, 1},        // n / 4 = 1 < 2: every landing sounds
        {8, 0.35f, 8, 0, 2},        // n / 4 = 2: every second landing
        {12, 0.35f, 12, 1, 3},     {0, 0.35f, 0, 0, 1},
        {-4, 0.35f, 0, 0, 1},      {50, 0.0f, 50, 50, 12},  // no spread to wait over: all at once
    };
    for (const Case& c : cases) {
        const int icons = IconEffect::IconCount(c.cnt, 200);
        EXPECT_EQ(icons, c.icons) << "cnt " << c.cnt;
        EXPECT_EQ(IconEffect::BatchSize(icons, c.popTime), c.batch) << "cnt " << c.cnt;
        EXPECT_EQ(IconEffect::SoundEvery(icons), c.soundEvery) << "cnt " << c.cnt;
    }
}

TEST(IconEffectMath, ValuesAreFlooredAndIntsSaturate) {
    EXPECT_EQ(IconEffect::ValueAfter(100, 10, 0, 3), 103.0);  // 103.33
    EXPECT_EQ(IconEffect::ValueAfter(100, 29, 99, 100), 129.0);
    EXPECT_EQ(IconEffect::ValueAfter(0.5, 0, 0, 1), 0.0);
    EXPECT_EQ(IconEffect::Truncated(12.9), 12);
    EXPECT_EQ(IconEffect::Truncated(-12.9), -12);
    EXPECT_EQ(IconEffect::Truncated(1e18), INT_MAX);
    EXPECT_EQ(IconEffect::Truncated(-1e18), INT_MIN);
}

TEST_F(IconEffectTest, CounterTicksToEachLandingAndEndsOnTheTotal) {
    Run(100, 10, 5);
    StepUntilLanded();
    EXPECT_EQ(ints_, (std::vector<int>{102, 104, 106, 108, 110, 110}));
    EXPECT_EQ(doubles_, (std::vector<double>{102, 104, 106, 108, 110, 110}));
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(IconsAlive(), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(completions_, 1);
}

TEST_F(IconEffectTest, AskedForFiveHundredFliesTheCap) {
    Run(0, 1000, 500);
    StepUntilLanded();
    // One value per landing and the final one.
    EXPECT_EQ(ints_.size(), 201u);
    EXPECT_EQ(ints_[0], 5);
    EXPECT_EQ(ints_[199], 1000);
    EXPECT_EQ(completions_, 1);
}

// Started between frames (as a driver command or a test does), the first icon goes up with
// the next frame, not before it: two icons moving from the same frame would land together.
TEST_F(IconEffectTest, SmallRunsLaunchOneIconPerFrame) {
    Run(0, 10, 10);
    EXPECT_EQ(IconsAlive(), 0);
    for (int frame = 1; frame <= 10; ++frame) {
        Step();
        EXPECT_EQ(IconsAlive(), frame) << "frame " << frame;
    }
    Step();
    EXPECT_EQ(IconsAlive(), 10);
}

// Started inside a frame (a button's click), the first icon goes up in that frame.
TEST_F(IconEffectTest, ARunStartedInAFrameLaunchesItsFirstIconInThatFrame) {
    struct Starter : engine::Component {
        std::function<void()> run;
        void Update() override {
            if (run)
                std::exchange(run, nullptr)();
        }
    };
    auto* starter = engine_.CreateObject("starter")->AddComponent<Starter>();
    starter->run = [this] { Run(0, 3, 3); };
    Step();
    EXPECT_EQ(IconsAlive(), 1);
    Step();
    EXPECT_EQ(IconsAlive(), 2);
}

TEST_F(IconEffectTest, LargeRunsLaunchInBatchesOverThePopTime) {
    Run(0, 200, 200);
    Step();
    EXPECT_EQ(IconsAlive(), 17);  // the first batch with the first frame
    StepSeconds(effect_->PopTime / 2);
    EXPECT_GT(IconsAlive(), 17);
    EXPECT_LT(IconsAlive(), 200);
    // Waits end on frame boundaries, so the last batch may go up a few frames late.
    StepSeconds(effect_->PopTime / 2 + 0.05f);
    EXPECT_EQ(IconsAlive(), 200);  // all gone up before the first lands
}

TEST_F(IconEffectTest, CoinSoundsAndPulsesOnEveryKthLanding) {
    Models::GetModel<ModelSoundActive>().SetActive(true);
    engine_.CreateObject("SoundManager")->AddComponent<SoundManager>();
    struct Case {
        int count;
        int sounds;
    };
    for (Case c : {Case{1, 1}, Case{4, 4}, Case{7, 7}, Case{8, 4}, Case{200, 4}}) {
        const int playedBefore = Played("coin");
        const int pulsesBefore = haptics_.PulseCount();
        Run(0, c.count, c.count);
        StepUntilLanded();
        EXPECT_EQ(Played("coin") - playedBefore, c.sounds) << c.count << " icons";
        // One pulse with each sound, one at the end.
        EXPECT_EQ(haptics_.PulseCount() - pulsesBefore, c.sounds + 1) << c.count << " icons";
    }
}

TEST_F(IconEffectTest, IconsScatterThenReachTheCounter) {
    Run(0, 1, 1);
    Step();
    ASSERT_EQ(IconsAlive(), 1);
    engine::GameObject* icon = effect_->Object().Children().back();
    const engine::Vec2 from{200, 1500};
    EXPECT_EQ(icon->Transform().ScreenRect().w, IconEffect::kDefaultIconSize);
    StepSeconds(effect_->exTime - kFrame);
    const engine::Rect burst = icon->Transform().ScreenRect();
    const engine::Vec2 centre{burst.x + burst.w / 2, burst.y + burst.h / 2};
    EXPECT_NEAR(engine::Vec2::Distance(centre, from), IconEffect::kBurstDistance, 1.0f);
    double landedAt = 0;
    effect_->onValueChange.Connect([&](int) {
        if (landedAt == 0) {
            const engine::Rect r = icon->Transform().ScreenRect();
            EXPECT_NEAR(r.x + r.w / 2, 900, 0.5f);
            EXPECT_NEAR(r.y + r.h / 2, 100, 0.5f);
            landedAt = engine_.Time().time;
        }
    });
    StepUntilLanded();
    EXPECT_NEAR(landedAt, kFrame + effect_->exTime + effect_->flyTime, 2.5 * kFrame);
}

TEST_F(IconEffectTest, IconsCopyTheTemplate) {
    engine::Image* look =
        engine::UiFactory::CreateImage(&effect_->Object(), "iconTemplate",
                                       engine::Color::Hex(0x00FF00), "sprites/ui/cash", {60, 40});
    look->Object().SetActive(false);
    effect_->iconTemplate = &look->Object();
    Run(0, 1, 1);
    Step();
    engine::GameObject* icon = effect_->Object().Children().back();
    auto* image = icon->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "sprites/ui/cash");
    EXPECT_EQ(icon->Transform().sizeDelta, (engine::Vec2{60, 40}));
    EXPECT_FALSE(image->raycastTarget);
}

TEST_F(IconEffectTest, WithoutATargetTheCounterStillGetsItsTotal) {
    effect_->target = nullptr;
    Run(100, 10, 5);
    EXPECT_EQ(IconsAlive(), 0);
    EXPECT_EQ(ints_, (std::vector<int>{110}));
    EXPECT_EQ(completions_, 1);
}

TEST_F(IconEffectTest, DestroyedMidFlightRaisesNothingMore) {
    Run(0, 10, 10);
    Step(20);
    engine_.Destroy(&effect_->Object());
    StepUntilLanded();
    EXPECT_TRUE(ints_.empty());
    EXPECT_EQ(completions_, 0);
}

TEST_F(IconEffectTest, OverlappingRunsEachComplete) {
    Run(0, 4, 4);
    Step(2);
    Run(4, 4, 4);
    StepUntilLanded();
    EXPECT_EQ(completions_, 2);
    EXPECT_EQ(ints_.back(), 8);
}

TEST_F(IconEffectTest, ManagerHandsOutEffectsByName) {
    IconEffectManager* manager = IconEffectManager::Create(engine_);
    EXPECT_EQ(IconEffectManager::Create(engine_), manager);
    EXPECT_EQ(IconEffectManager::Instance(), manager);
    for (const char* name : {IconEffectManager::kMergeCash, IconEffectManager::kMergeCoin}) {
        IconEffect* effect = manager->GetEffect(name);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_EQ(effect->IconEffectName, name);
        ASSERT_NE(effect->iconTemplate, nullptr);
        EXPECT_FALSE(effect->iconTemplate->ActiveSelf());
    }
    // The merge flights carry the merge mode's own coin and cash, the icons of its counters.
    struct Look {
        const char* name;
        const char* sprite;
    };
    for (const Look look : {Look{IconEffectManager::kMergeCash, "sprites/merge/Icons/cash"},
                            Look{IconEffectManager::kMergeCoin, "sprites/merge/Icons/coin"}}) {
        const auto* image =
            manager->GetEffect(look.name)->iconTemplate->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << look.name;
        EXPECT_EQ(image->sprite, look.sprite) << look.name;
    }
    EXPECT_EQ(manager->GetEffect("no_such_effect"), nullptr);
    // The first of two with one name.
    manager->IconEffectManagerList.insert(manager->IconEffectManagerList.begin() + 1, effect_);
    effect_->IconEffectName = IconEffectManager::kMergeCoin;
    EXPECT_EQ(manager->GetEffect(IconEffectManager::kMergeCoin), effect_);
}

}  // namespace
}  // namespace qb::kittest
