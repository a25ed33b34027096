#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFlowFixture.h"
#include "drawing/StageManager.h"
#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/PageTurnOverlay.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace drawingtest {
namespace {

// The page turn on the real stage screen: the solved stage turns away over the next one.
class PageTurnStageTest : public StageFlowTest {
protected:
    qb::PageTurnOverlay* Overlay() {
        return Engine().FindObjectOfType<qb::PageTurnOverlay>(/*includeInactive=*/true);
    }
    // Solves the level, presses next and steps until the next level is set up (coins fly,
    // then the page turn starts). False when the day does not change within five seconds.
    bool SolveAndWaitForNextDay() {
        const std::string day = Text("dayText");
        Solve();
        StepSeconds(1.2f);
        SendOk({{"cmd", "click"}, {"name", "btnNext"}});
        for (int frame = 0; frame < 300; ++frame) {
            if (Text("dayText") != day)
                return true;
            SendOk({{"cmd", "step"}, {"frames", 1}});
        }
        return false;
    }
    // Log lines telling of a completed turn since `mark` (a log index).
    static int TurnedLinesSince(std::size_t mark) {
        int count = 0;
        for (const auto& line : engine::Log::Recent(mark))
            count += line.text.find("page turn: page") != std::string::npos;
        return count;
    }
    static std::size_t LogMark() {
        const auto lines = engine::Log::Recent();
        return lines.empty() ? 0 : lines.back().index + 1;
    }
};

TEST_F(PageTurnStageTest, TheTurnIsAskedForWhileTheSolvedStageIsStillUp) {
    Enter();
    qb::StageExtras extras = Manager().Extras();
    ASSERT_TRUE(extras.turnPage) << "the stage screen's extras bring the page turn";
    std::vector<std::string> seen;
    extras.turnPage = [&] {
        seen.push_back(Manager()._dayText->text + (Manager().IsSucceeded() ? " solved" : " open"));
    };
    Manager().SetExtras(extras);
    SolveAndNext();
    EXPECT_EQ(seen, std::vector<std::string>{"Day 1 solved"});
    EXPECT_EQ(Text("dayText"), "Day 2");
}

TEST_F(PageTurnStageTest,
       TheSolvedScreenTurnsAwayHoldingInputThenTheLayerHidesAndLetsThePictureGo) {
    Enter();
    // A frame drawn once makes the headless renderer; from then on the turn captures real pixels.
    SendOk({{"cmd", "screenshot"}, {"file", (remoteDir_.Path() / "before.png").string()}});
    qb::PageTurnOverlay* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(Active("PageTurn")) << "hidden while a level is played";
    const std::size_t mark = LogMark();

    ASSERT_TRUE(SolveAndWaitForNextDay());
    EXPECT_TRUE(Active("PageTurn"));
    EXPECT_NE(overlay->Book()->PageTexture(), 0u) << "the solved screen is on the page";
    SendOk({{"cmd", "click"}, {"name", "btnHint"}});
    StepSeconds(0.1f);
    EXPECT_FALSE(Active("answerLine")) << "the turning page holds the press";

    StepSeconds(1.5f);
    EXPECT_FALSE(Active("PageTurn"));
    EXPECT_FALSE(overlay->IsTurning());
    EXPECT_EQ(overlay->TurnsCompleted(), 1);
    EXPECT_EQ(overlay->Book()->PageTexture(), 0u) << "the capture is released";
    EXPECT_EQ(TurnedLinesSince(mark), 1) << "the driver's log tells of the turn";
    SendOk({{"cmd", "click"}, {"name", "btnHint"}});
    StepSeconds(0.1f);
    EXPECT_TRUE(Active("answerLine")) << "the next level takes presses again";
}

}  // namespace
}  // namespace drawingtest
