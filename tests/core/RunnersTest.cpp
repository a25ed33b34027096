/*
 * Drives code whose effects depend on frames or call order: singletons, delayed routines, screen
 * changes and shuffling. Time moves when a test calls Step(), so each delay is a known number of
 * frames, and six of them make 0.1 s. Routines run on named host objects, and looking a host up by
 * name shows whether it was cleaned up. Screens write their calls to a shared journal, which makes
 * their order checkable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/DelayRunner.h"
#include "core/ModelScreenSequence.h"
#include "core/RoutineRunner.h"
#include "core/ScreenIndex.h"
#include "core/ScreenManager.h"
#include "core/SingletonComponent.h"
#include "core/util/ShuffleExtensions.h"

namespace qb {
namespace {

using testing::CoreTest;
using testing::kFrame;
using Journal = std::vector<std::string>;

class Solo : public SingletonComponent<Solo> {
public:
    int wakes = 0;

protected:
    void SingletonAwake() override { ++wakes; }
};

using SingletonTest = CoreTest;

TEST_F(SingletonTest, ASecondInstanceDestroysItsOwnObject) {
    Solo* first = engine_.CreateObject("first")->AddComponent<Solo>();
    Solo* second = engine_.CreateObject("second")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), first);
    // Read before the step, because the surplus object is still alive until then and second
    // dangles afterwards. SingletonAwake() runs just for the instance that is kept, so the loser's
    // count stays 0.
    EXPECT_EQ(second->wakes, 0);
    engine_.Step(kFrame);
    EXPECT_EQ(engine_.FindByName("second"), nullptr);
    EXPECT_NE(engine_.FindByName("first"), nullptr);
    EXPECT_EQ(first->wakes, 1);
}

TEST_F(SingletonTest, InstanceIsFoundInTheSceneAndForgottenWhenDestroyed) {
    EXPECT_EQ(Solo::Instance(), nullptr);
    engine::GameObject* host = engine_.CreateObject("host");
    host->SetActive(false);
    Solo* solo = host->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), nullptr) << "inactive objects are not searched";
    host->SetActive(true);
    EXPECT_EQ(Solo::Instance(), solo);

    // Instance() must answer null at once, although the object itself goes with the next step;
    // otherwise callers could pick up a dying singleton.
    engine_.Destroy(host);
    EXPECT_EQ(Solo::Instance(), nullptr);
    engine_.Step(kFrame);
    Solo* next = engine_.CreateObject("next")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), next);
    EXPECT_EQ(next->wakes, 1);
}

using RunnerTest = CoreTest;

TEST_F(RunnerTest, WaitRunActsAfterTheDelayAndItsHostGoesAFrameLater) {
    int ran = 0;
    RoutineRunner::WaitRun([&] { ++ran; }, 0.1f, "fade");
    ASSERT_NE(engine_.FindByName("fade"), nullptr);
    for (int i = 0; i < 5; ++i)
        engine_.Step(kFrame);
    EXPECT_EQ(ran, 0);
    engine_.Step(kFrame);  // 0.1 s
    EXPECT_EQ(ran, 1);
    // The host outlives its callback by one frame, so its removal is checked after a further step.
    EXPECT_NE(engine_.FindByName("fade"), nullptr);
    engine_.Step(kFrame);
    EXPECT_EQ(engine_.FindByName("fade"), nullptr);
    EXPECT_EQ(ran, 1);
}

TEST_F(RunnerTest, ACancelledOrFailedRoutineStillCleansUpItsHost) {
    auto handle = RoutineRunner::Run(RoutineRunner::WaitRunIE([] {}, 10.0f), "cancelled");
    // The callback throws inside a step, and the exception must neither escape Step() nor keep the
    // host alive. The cancelled routine had 10 s to wait, so its host can't have gone by
    // finishing.
    RoutineRunner::Run(RoutineRunner::WaitRunIE([] { throw std::runtime_error("x"); }, 0.0f),
                       "failed");
    handle.Cancel();
    engine_.Step(kFrame);
    engine_.Step(kFrame);
    EXPECT_EQ(engine_.FindByName("cancelled"), nullptr);
    EXPECT_EQ(engine_.FindByName("failed"), nullptr);
}

TEST_F(RunnerTest, AStaticHostSurvivesASceneLoad) {
    engine_.RegisterScene("Next", [](engine::Scene&) {});
    int ran = 0;
    RoutineRunner::RunStatic(RoutineRunner::WaitRunIE([&] { ++ran; }, 0.05f), "music");
    // Adding 10 rather than 1 tells the outcomes apart: 11 would mean that both routines ran, 10
    // just the local one, and 1 that the scene load ended the local one alone.
    RoutineRunner::Run(RoutineRunner::WaitRunIE([&] { ran += 10; }, 0.05f), "local");
    engine_.LoadScene("Next");
    for (int i = 0; i < 5; ++i)
        engine_.Step(kFrame);
    EXPECT_EQ(ran, 1);
}

TEST_F(RunnerTest, DelayRunnerRunsAndCancels) {
    auto* runner = engine_.CreateObject("DelayRunner")->AddComponent<DelayRunner>();
    Journal journal;
    runner->WaitRun([&] { journal.push_back("kept"); }, 0.05f);
    // Same delay as the first routine, so the handle is shown to cancel its own routine and not
    // the other on the same runner.
    auto cancelled = runner->WaitRun([&] { journal.push_back("cancelled"); }, 0.05f);
    cancelled.Cancel();
    for (int i = 0; i < 4; ++i)
        engine_.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"kept"}));
}

class TestScreen : public ScreenObjectBase {
public:
    TestScreen(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    void Init() override { journal_->push_back(name_ + ".Init"); }
    void Leave() override { journal_->push_back(name_ + ".Leave"); }

private:
    Journal* journal_;
    std::string name_;
};

using ScreenTest = CoreTest;

TEST_F(ScreenTest, InitAndMovesCallInitAndLeaveInOrder) {
    Journal j;
    auto* home = engine_.CreateObject("home")->AddComponent<TestScreen>(&j, "home");
    auto* game = engine_.CreateObject("game")->AddComponent<TestScreen>(&j, "game");
    auto* screens = engine_.CreateObject("ScreenManager")
                        ->AddComponent<ScreenManager>(std::vector<ScreenObjectBase*>{home, game});

    // A screen's position in the vector is its index. Init() makes the other screen leave before
    // the chosen one is initialised, hence home.Leave ahead of game.Init.
    screens->Init(ScreenIndex::MAIN_GAME);
    EXPECT_EQ(j, (Journal{"home.Leave", "game.Init"}));
    screens->MoveScreen(ScreenIndex::HOME);
    EXPECT_EQ(&screens->Current(), home);
    EXPECT_EQ(screens->GetScreen<TestScreen>(ScreenIndex::MAIN_GAME), game);
    EXPECT_EQ(j, (Journal{"home.Leave", "game.Init", "game.Leave", "home.Init"}));
    EXPECT_THROW(screens->MoveScreen(2), std::out_of_range);
    EXPECT_EQ(screens->CurrentIndex(), ScreenIndex::HOME);
}

TEST(ScreenSequence, IsAStackThatCannotAnswerWhenEmpty) {
    ModelScreenSequence seq;
    EXPECT_THROW(seq.GetCurrentScreen(), std::logic_error);
    seq.Init("home");
    seq.Next("shop");
    EXPECT_EQ(seq.GetCurrentScreen(), "shop");
    seq.Back();
    EXPECT_EQ(seq.GetCurrentScreen(), "home");
    seq.Next("a");
    // Init() discards the history. If it merely pushed, the stack would be home, a, map, and the
    // two Back() calls would uncover home instead of emptying it.
    seq.Init("map");
    seq.Back();
    seq.Back();  // popping an empty stack is harmless
    EXPECT_THROW(seq.GetCurrentScreen(), std::logic_error);
}

TEST(Shuffle, SeededShuffleIsARepeatablePermutationAndShortListsDrawNothing) {
    auto shuffled = [](std::vector<int> list) {
        // Shuffle() is given no generator and draws from the engine alive at that moment, so a
        // fresh engine with a fixed seed makes each call repeatable.
        engine::Engine engine(engine::Engine::Config{.seed = 7});
        ShuffleExtensions::Shuffle(list);
        // The number drawn after the shuffle reveals whether the shuffle consumed any: the same
        // follow-up draw as for an empty list means that it took none.
        return std::make_pair(list, engine.Rng().Range(0, 1000000));
    };
    const std::vector<int> ordered{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto [once, _] = shuffled(ordered);
    EXPECT_EQ(shuffled(ordered).first, once);
    EXPECT_NE(once, ordered);
    EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), ordered.begin()));

    const int untouchedDraw = shuffled({}).second;
    EXPECT_EQ(shuffled({42}), std::make_pair(std::vector<int>{42}, untouchedDraw));
    EXPECT_NE(shuffled({1, 2}).second, untouchedDraw) << "two elements do draw";
}

}  // namespace
}  // namespace qb
