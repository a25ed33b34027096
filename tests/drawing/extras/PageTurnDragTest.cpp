#include <cmath>

#include "ExtrasFixture.h"
#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/PageTurnOverlay.h"
#include "drawing/extras/StageFlip.h"
#include "engine/ui/Button.h"

namespace {

using extrastest::ExtrasTest;

float Dist(const qb::Vec3& a, const qb::Vec3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A book on its own canvas above a screen that is one big button, as the page turn lies over
// the stage screen: whatever the book lets through presses the button.
class PageTurnDragTest : public ExtrasTest {
protected:
    static constexpr engine::Vec2 kCorner{1060, 1900};  // near the page's lower right corner
    static constexpr engine::Vec2 kMiddle{540, 900};

    PageTurnDragTest() {
        button_ = engine::UiFactory::CreateButton(Screen(), "under", "under");
        button_->Object().Transform().Stretch();
        button_->onClick.AddListener([this] { ++clicks_; });
        engine::GameObject* canvas =
            &engine::UiFactory::CreateCanvas(engine_, "PageTurn", 20000)->Object();
        engine::GameObject* object = canvas->CreateChild("Book");
        object->Transform().Stretch();
        book_ = object->AddComponent<qb::BookInfinity>();
        flip_ = object->AddComponent<qb::StageFlip>();
        book_->OnFlip.Connect([this] { ++flipped_; });
        Step();
    }
    void Press(engine::Vec2 at) {
        engine_.RunLayout();
        engine_.Events().QueuePointer({engine::PointerPhase::Down, at, 0});
        Step();
    }
    void MoveTo(engine::Vec2 at) {
        engine_.Events().QueuePointer({engine::PointerPhase::Move, at, 0});
        Step();
    }
    void Release(engine::Vec2 at) {
        engine_.Events().QueuePointer({engine::PointerPhase::Up, at, 0});
        Step();
    }
    void TapAt(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    // The page caught up with `to`, every frame of the way within reach of both spine ends.
    void DragAndHold(engine::Vec2 to) {
        for (int i = 1; i <= 12; ++i) {
            MoveTo(engine::Vec2::Lerp(kCorner, to, float(i) / 12));
            ASSERT_LE(Dist(book_->c, book_->sb), book_->radius1 + 0.01f) << i;
            ASSERT_LE(Dist(book_->c, book_->st), book_->radius2 + 0.01f) << i;
        }
        for (int i = 0; i < 90; ++i) {
            Step();
            ASSERT_LE(Dist(book_->c, book_->sb), book_->radius1 + 0.01f) << i;
            ASSERT_LE(Dist(book_->c, book_->st), book_->radius2 + 0.01f) << i;
        }
    }

    engine::Button* button_ = nullptr;
    qb::BookInfinity* book_ = nullptr;
    qb::StageFlip* flip_ = nullptr;
    int clicks_ = 0;
    int flipped_ = 0;
};

TEST_F(PageTurnDragTest, AHeldCornerStaysInReachAndTurnsOverOnlyPastTheSpine) {
    struct Case {
        engine::Vec2 finger;  // canvas point the finger drags the corner to
        bool turnsOver;
    };
    // The spine is the canvas's left edge and the left page lies off screen, so "halfway"
    // between the page's two bottom corners is the spine's foot at (0, 1920).
    const Case cases[] = {
        {{-5, 1915}, true},      // just past halfway
        {{40, 1915}, false},     // just short of it
        {{-3000, -2500}, true},  // far up and left: held on the circle around the spine foot
        {{-600, -400}, true},    // above the screen, left of the spine
        {{540, 960}, false},     // the middle of the screen: still the right page's side
        {{5000, 2500}, false},   // far down and right: back at the page corner
        {{300, -800}, false},    // straight up: pulled back over the right page
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.finger.x << "," << k.finger.y);
        const int before = flipped_;
        Press(kCorner);
        ASSERT_TRUE(book_->pageDragging) << "the corner picks the page up";
        DragAndHold(k.finger);
        Release(k.finger);
        EXPECT_TRUE(book_->IsTweening());
        StepSeconds(0.3f);
        EXPECT_EQ(flipped_ - before, k.turnsOver ? 1 : 0);
        EXPECT_FALSE(book_->IsTurning());
        EXPECT_EQ(clicks_, 0) << "a held page never reaches the screen below";
    }
}

TEST_F(PageTurnDragTest, OnlyTheCornerOfAnInteractableBookTakesAPress) {
    struct Case {
        const char* what;
        bool interactable;
        engine::Vec2 at;
        bool picksUp;  // else the press goes through to the screen below
    };
    const Case cases[] = {
        {"the corner", true, kCorner, true},
        {"the middle of the page", true, kMiddle, false},
        {"the corner of a book that is not interactable", false, kCorner, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        book_->interactable = k.interactable;
        const int clicksBefore = clicks_;
        Press(k.at);
        EXPECT_EQ(book_->pageDragging, k.picksUp);
        Release(k.at);
        EXPECT_EQ(clicks_ - clicksBefore, k.picksUp ? 0 : 1);
        StepSeconds(0.3f);
        EXPECT_FALSE(book_->IsTurning());
    }
    EXPECT_EQ(flipped_, 0) << "a press let go where it started falls back";
}

TEST_F(PageTurnDragTest, AScriptedTurnHoldsEveryPressUntilThePageIsGone) {
    book_->interactable = false;
    flip_->FlipRightPage();
    Step(10);
    TapAt(kMiddle);
    TapAt(kCorner);
    EXPECT_EQ(clicks_, 0);
    EXPECT_TRUE(book_->pageDragging) << "the script, not the press, moves the page";
    StepSeconds(1.4f);
    ASSERT_EQ(flipped_, 1);
    TapAt(kMiddle);
    EXPECT_EQ(clicks_, 1) << "after the turn the screen takes presses again";
}

TEST_F(PageTurnDragTest, TheTurnsCompletionMayStartTheNextTurn) {
    // A completion that starts a new tween runs while the finished tween unwinds; the
    // finished tween's record must still be there when it returns.
    book_->OnFlip.Connect([this] {
        if (flipped_ == 1) {
            book_->DragRightPageToPoint({-500, -900, 0});
            book_->ReleasePage();
        }
    });
    book_->DragRightPageToPoint({-500, -900, 0});
    book_->ReleasePage();
    StepSeconds(0.6f);
    EXPECT_EQ(flipped_, 2);
    EXPECT_FALSE(book_->IsTurning());
}

TEST_F(PageTurnDragTest, ABookDestroyedMidTurnEndsItsTweenQuietly) {
    book_->DragRightPageToPoint({-500, -900, 0});
    book_->ReleasePage();
    Step(2);
    engine_.Destroy(&book_->Object());
    StepSeconds(0.5f);
    EXPECT_EQ(flipped_, 0);
}

TEST_F(PageTurnDragTest, TheOverlayShowsOnlyWhileItsPageTurnsAndCountsTheTurns) {
    qb::StageFlip* flip = qb::PageTurnOverlay::Build(engine_);
    auto* overlay = flip->Object().GetComponentInParent<qb::PageTurnOverlay>();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject& layer = overlay->Object();
    EXPECT_FALSE(layer.ActiveSelf()) << "hidden until a page turns";
    EXPECT_FALSE(overlay->Book()->interactable) << "turns between screens are scripted";
    ASSERT_TRUE(overlay->Turn());
    EXPECT_TRUE(layer.ActiveSelf());
    Step(20);
    EXPECT_FALSE(overlay->Turn()) << "a second turn while one runs is ignored";
    TapAt(kMiddle);
    EXPECT_EQ(clicks_, 0);
    StepSeconds(1.4f);
    EXPECT_FALSE(layer.ActiveSelf());
    EXPECT_FALSE(overlay->IsTurning());
    EXPECT_EQ(overlay->TurnsCompleted(), 1);
    ASSERT_TRUE(overlay->Turn());
    StepSeconds(1.4f);
    EXPECT_EQ(overlay->TurnsCompleted(), 2);
}

}  // namespace
