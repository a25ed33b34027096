/*
 * Checks the loader that plays packs of mini games one after another, and the packed catalogue it
 * takes them from. Load starts the first game of the current pack in place of the drawing; a win
 * offers Next, or Finish after the last game, and the tap on Finish ends the pack and moves to the
 * following one. Players made here record their loads and leaves in a shared journal, so the order
 * of calls can be compared as a whole. The other tests cover packs that cannot start, calls at the
 * wrong time, and the wrapping of pack indexes.
 */
#include <memory>
#include <string>
#include <vector>

#include "ExtrasFixture.h"
#include "drawing/ProgressScale.h"
#include "drawing/extras/MiniGameLoader3.h"
#include "drawing/extras/MiniGameOrderPacked.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace extrastest {
namespace {

// A mini game that writes what happens to it into a shared journal and is won by hand.
class TestPlayer : public qb::MiniGamePlayerBase {
public:
    // The journal is held by reference, so several players can write into one list and it must
    // outlive their calls. With starts set to false the player refuses to load.
    TestPlayer(std::string name, std::vector<std::string>& journal, bool starts = true)
        : name_(std::move(name)), journal_(journal), starts_(starts) {}

    // The entry is written before the result is known, so a refused start shows up in the journal
    // too.
    MiniGamePlayerBase* Load() override {
        journal_.push_back("load " + name_);
        return starts_ ? this : nullptr;
    }
    void Leave() override { journal_.push_back("leave " + name_); }
    // Reports the win as a real game would. The check lets a player be won while nothing is
    // listening.
    void Win() {
        if (OnCompleted)
            OnCompleted();
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool starts_;
};

// A loader on the stage screen with its canvases, buttons, three icons and a bar of three
// segments and a present.
class MiniGameLoader3Test : public ExtrasTest {
protected:
    // Wires the loader completely before the first step, so it starts with all its parts in place.
    // Next, Finish and the clear screen begin hidden, so a test that finds one shown knows the
    // loader did it.
    MiniGameLoader3Test() {
        loader_ = Screen()->CreateChild("MiniGameLoader3")->AddComponent<qb::MiniGameLoader3>();
        loader_->_mainGameBase = Screen()->CreateChild("mainGameBase");
        loader_->_canvas = Screen()->CreateChild("canvas");
        loader_->_clearUI = Screen()->CreateChild("clearUI");
        loader_->_clearUI->SetActive(false);
        loader_->_playBtn = Button("playBtn", 1200);
        loader_->_nextBtn = Button("nextBtn", 1400);
        loader_->_finishBtn = Button("finishBtn", 1600);
        loader_->_nextBtn->Object().SetActive(false);
        loader_->_finishBtn->Object().SetActive(false);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* slot =
                Slot("icon_" + std::to_string(i), {300.0f + 240 * i, 600}, {200, 200});
            loader_->_icons.push_back(slot->AddComponent<engine::Image>());
        }
        engine::GameObject* row = Slot("progress", {540, 300}, {800, 60});
        progress_ = row->AddComponent<qb::ProgressScale>();
        for (int i = 0; i < 4; ++i)
            progress_->_progressParts.push_back(engine::UiFactory::CreateImage(
                row, "part_" + std::to_string(i), engine::Color::White()));
        loader_->_progress = progress_;
        // Counts finished packs, not games: it stays at 0 until Finish is tapped.
        loader_->OnCompleted.Connect([this] { ++completed_; });
        Step();
    }

    // Callers space the buttons 200 apart while each is 140 tall, so they never overlap and a tap
    // at a button's centre reaches only that one.
    engine::Button* Button(const std::string& name, float y) {
        engine::Button* button = engine::UiFactory::CreateButton(Screen(), name, name);
        button->Object().Transform().Place({0, 0}, {540, y}, {400, 140});
        return button;
    }
    // A player for the catalogue, kept so the test can win it.
    std::shared_ptr<TestPlayer> Player(const std::string& name, bool starts = true) {
        auto player = std::make_shared<TestPlayer>(name, journal_, starts);
        players_.push_back(player);
        return player;
    }
    // Builds one pack in the given order. Each sprite is numbered by the games already added, so
    // the first gets sprites/game_0 and the second sprites/game_1.
    qb::MiniGameOrderSet Pack(std::vector<std::shared_ptr<TestPlayer>> players) {
        std::vector<qb::MiniGameSet> games;
        for (const auto& p : players)
            games.push_back({0, p, "sprites/game_" + std::to_string(games.size()), ""});
        return {qb::MiniGameOrder(std::move(games)), qb::MiniGame::Palette};
    }
    bool Shown(engine::Button* button) const { return button->Object().ActiveSelf(); }
    // The state of the bar's segment at `index` among those shown in this pack.
    const std::string& SegmentState(int index) const {
        // The index counts only the parts chosen for this pack, not the four that were created. In
        // a pack of two games, index 1 is already the present.
        return progress_->AnimatorOf(progress_->ChosenParts()[index])->CurrentState();
    }

    qb::MiniGameLoader3* loader_ = nullptr;
    qb::ProgressScale* progress_ = nullptr;
    std::vector<std::string> journal_;
    std::vector<std::shared_ptr<TestPlayer>> players_;
    int completed_ = 0;
};

TEST_F(MiniGameLoader3Test, APackPlaysItsGamesInTurnThenTheNextLoadTakesTheNextPack) {
    auto a1 = Player("a1"), a2 = Player("a2"), b1 = Player("b1");
    loader_->_orders = qb::MiniGameOrderPacked({Pack({a1, a2}), Pack({b1})});

    ASSERT_TRUE(loader_->Load());
    EXPECT_FALSE(loader_->_mainGameBase->ActiveSelf()) << "the game replaces the drawing";
    EXPECT_FALSE(loader_->_canvas->ActiveSelf());
    EXPECT_EQ(loader_->_gamePackLength, 2);
    EXPECT_EQ(loader_->_current, a1.get());
    // Stops the test here if no game is on offer, since the next check reads through the pointer.
    ASSERT_NE(loader_->_offering, nullptr);
    EXPECT_EQ(loader_->_offering->MiniGame, a1);
    EXPECT_EQ(loader_->_icons[0]->sprite, "sprites/game_0");
    EXPECT_TRUE(loader_->_icons[1]->Object().ActiveSelf());
    EXPECT_FALSE(loader_->_icons[2]->Object().ActiveSelf()) << "a spare icon hides";
    ASSERT_EQ(progress_->ChosenParts().size(), 2u) << "one segment and the present";
    EXPECT_EQ(SegmentState(0), qb::ProgressScale::kCurrentState);
    EXPECT_FALSE(Shown(loader_->_nextBtn));

    // The win reaches the loader through the player's callback. It moves the index on to 1 and
    // marks the segment done, but a2 is not loaded until Next is tapped.
    a1->Win();
    EXPECT_EQ(loader_->_gameIndex, 1);
    EXPECT_TRUE(loader_->_clearUI->ActiveSelf());
    EXPECT_TRUE(Shown(loader_->_nextBtn));
    EXPECT_FALSE(Shown(loader_->_finishBtn));
    EXPECT_EQ(progress_->ChosenParts()[0]->color, progress_->_colorComplete);

    Tap(&loader_->_nextBtn->Object());
    EXPECT_EQ(loader_->_current, a2.get());
    EXPECT_FALSE(loader_->_clearUI->ActiveSelf());
    EXPECT_EQ(SegmentState(1), qb::ProgressScale::kCurrentState);
    // No game is left in the pack, so Finish takes the place of Next. The pack still counts as
    // unfinished until that button is tapped.
    a2->Win();
    EXPECT_FALSE(Shown(loader_->_nextBtn));
    EXPECT_TRUE(Shown(loader_->_finishBtn)) << "after the last game";
    EXPECT_EQ(completed_, 0);

    Tap(&loader_->_finishBtn->Object());
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(loader_->_mainGameBase->ActiveSelf());
    EXPECT_FALSE(loader_->IsPlaying());
    EXPECT_EQ(loader_->_packIndex, 1);
    // Each game is left before the next is loaded, and the last one is left by the time the pack
    // ends.
    EXPECT_EQ(journal_, (std::vector<std::string>{"load a1", "leave a1", "load a2", "leave a2"}));

    // The second pack has one game: its completion goes straight to the finish.
    ASSERT_TRUE(loader_->Load());
    EXPECT_EQ(loader_->_current, b1.get());
    b1->Win();
    EXPECT_FALSE(Shown(loader_->_nextBtn));
    EXPECT_TRUE(Shown(loader_->_finishBtn));
    Tap(&loader_->_finishBtn->Object());
    // Past the last pack the packs start over.
    ASSERT_TRUE(loader_->Load());
    EXPECT_EQ(loader_->_current, a1.get());
    // The index keeps counting and is not reset: with two packs, 2 wraps to the first one.
    EXPECT_EQ(loader_->_packIndex, 2);
}

TEST_F(MiniGameLoader3Test, AMissingOrBrokenPackIsLoggedAndNothingStarts) {
    struct Case {
        const char* what;
        std::vector<qb::MiniGameOrderSet> packs;
        std::vector<std::string> journal;
    };
    auto broken = Player("broken", /*starts=*/false);
    // The first game is fine; the pack still must not start half playable.
    const qb::MiniGameOrderSet noPlayer{
        qb::MiniGameOrder({{0, Player("first"), "", ""}, {0, nullptr, "", ""}}),
        qb::MiniGame::Erase};
    // The last column is what the players may have recorded. A pack with a missing player is
    // turned down before any game is loaded, so its good first game leaves no entry; a player that
    // refuses is asked once and not left.
    const Case cases[] = {
        {"no packs at all", {}, {}},
        {"a pack without games", {qb::MiniGameOrderSet{}}, {}},
        {"a game without a player", {noPlayer}, {}},
        {"a player that does not start", {Pack({broken})}, {"load broken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one loader and one journal, so entries of the case before must go.
        journal_.clear();
        loader_->_orders = qb::MiniGameOrderPacked(c.packs);
        // The error count is a running total, so only its growth during this Load says anything.
        const std::size_t errors = engine::Log::ErrorCount();
        EXPECT_FALSE(loader_->Load());
        EXPECT_GT(engine::Log::ErrorCount(), errors);
        EXPECT_FALSE(loader_->IsPlaying());
        EXPECT_EQ(loader_->_current, nullptr);
        EXPECT_TRUE(loader_->_mainGameBase->ActiveSelf()) << "the drawing screen stays";
        EXPECT_FALSE(Shown(loader_->_nextBtn));
        EXPECT_FALSE(Shown(loader_->_finishBtn));
        // A pack that could not start is not skipped: the index stays where it was.
        EXPECT_EQ(loader_->_packIndex, 0);
        EXPECT_EQ(journal_, c.journal);
    }
}

TEST_F(MiniGameLoader3Test, StrayCallsLeaveTheRunningPackAsItWas) {
    auto a1 = Player("a1"), a2 = Player("a2");
    loader_->_orders = qb::MiniGameOrderPacked({Pack({a1, a2})});
    // The catalogue is already set and 0 would be a valid game, but a game may only run once Load
    // has opened the pack.
    loader_->Next(0);  // before any Load: logged, nothing runs
    EXPECT_EQ(loader_->_current, nullptr);
    ASSERT_TRUE(loader_->Load());
    EXPECT_FALSE(loader_->Load()) << "a second Load while a pack runs is ignored";
    // The pack has games 0 and 1, so these are below the range, just past its end and far beyond
    // it. None may disturb the running game.
    for (int index : {-1, 2, 99})
        loader_->Next(index);
    EXPECT_EQ(loader_->_current, a1.get());
    EXPECT_EQ(journal_, std::vector<std::string>{"load a1"});

    a1->Win();
    // The win has already moved the index to 1. Counting this report too would make it 2, the end
    // of the pack, and a2 would never be played.
    loader_->Complete();  // a second report of the same game
    EXPECT_EQ(loader_->_gameIndex, 1);
    EXPECT_TRUE(Shown(loader_->_nextBtn));

    // Left halfway, the pack is not counted as played and its player no longer reports.
    loader_->Leave();
    EXPECT_EQ(loader_->_packIndex, 0);
    EXPECT_TRUE(loader_->_mainGameBase->ActiveSelf());
    EXPECT_FALSE(loader_->_clearUI->ActiveSelf());
    // The player still exists and can be won, but after Leave its win must not bring the Next
    // button back.
    a1->Win();
    EXPECT_FALSE(Shown(loader_->_nextBtn));
    ASSERT_TRUE(loader_->Load());
    EXPECT_EQ(loader_->_current, a1.get()) << "the same pack is offered again";
}

TEST_F(MiniGameLoader3Test, NoLevelIsAGameLevelAndThePlayButtonHides) {
    for (int level : {0, 1, 5, 15, 1000}) {
        // Shown again in every pass, so each level has to hide the button itself.
        loader_->_playBtn->Object().SetActive(true);
        EXPECT_FALSE(loader_->IsGameLevel(level)) << level;
        loader_->ShowRwardBtnIfNeed(level);
        EXPECT_FALSE(Shown(loader_->_playBtn)) << level;
    }
}

// Needs no fixture, as the catalogue works without an engine. The packs hold no games and are told
// apart by their type alone.
TEST(MiniGameOrderPacked, APackIndexWrapsAroundThePacks) {
    qb::MiniGameOrderPacked packs(
        {{qb::MiniGameOrder(), qb::MiniGame::Palette}, {qb::MiniGameOrder(), qb::MiniGame::Erase}});
    struct Case {
        int packIndex;
        qb::MiniGame type;
    };
    // With two packs, 7 leaves a remainder of 1 and gives the second. For -1 the % operator would
    // yield -1, so the index has to be brought back into range, which gives the last pack.
    for (const Case c : {Case{0, qb::MiniGame::Palette}, Case{1, qb::MiniGame::Erase},
                         Case{2, qb::MiniGame::Palette}, Case{7, qb::MiniGame::Erase},
                         Case{-1, qb::MiniGame::Erase}}) {
        const qb::MiniGameOrderSet* pack = packs.PackAt(c.packIndex);
        ASSERT_NE(pack, nullptr) << c.packIndex;
        EXPECT_EQ(pack->GameType, c.type) << c.packIndex;
    }
    // With no packs there is nothing to wrap around, and the answer is null instead of a division
    // by zero.
    EXPECT_EQ(qb::MiniGameOrderPacked().PackAt(0), nullptr);
}

}  // namespace
}  // namespace extrastest
