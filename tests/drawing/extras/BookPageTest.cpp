#include <cmath>
#include <string>
#include <vector>

#include "ExtrasFixture.h"
#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/BookPage.h"
#include "drawing/extras/FlipMode.h"
#include "drawing/extras/StageFlip.h"
#include "engine/Log.h"

namespace {

using extrastest::ExtrasTest;

constexpr float kRadToDeg = 57.29578f;

// A point in the frame of a page rectangle: x along its bottom edge, y up its left edge, both
// as fractions of its size (0..1 inside).
engine::Vec2 InPage(const qb::BookPage::Rect& page, const qb::Vec3& p) {
    const float a = -page.rotation / kRadToDeg;
    const float dx = p.x - page.position.x, dy = p.y - page.position.y;
    const float x = dx * std::cos(a) - dy * std::sin(a), y = dx * std::sin(a) + dy * std::cos(a);
    return {x / page.size.x + page.pivot.x, y / page.size.y + page.pivot.y};
}

// The book as the page turn lays it over the screen, a stand-in capture on its page.
class BookPageTest : public ExtrasTest {
protected:
    BookPageTest() {
        engine::GameObject* object = Screen()->CreateChild("Book");
        book_ = object->AddComponent<qb::BookInfinity>();
        book_->SetPageTexture(1);  // no renderer here; any id stands for the captured screen
        flip_ = object->AddComponent<qb::StageFlip>();
        book_->OnFlip.Connect([this] { ++flipped_; });
        Step();
    }
    // A hand-held turn from `corner`, let go there, run to its end.
    void TurnFrom(const qb::Vec3& corner) {
        book_->DragRightPageToPoint(corner);
        book_->ReleasePage();
        StepSeconds(0.3f);
    }
    qb::BookInfinity* book_ = nullptr;
    qb::StageFlip* flip_ = nullptr;
    int flipped_ = 0;
};

TEST(BookPageRect, CornersFollowThePivotAndTheTurn) {
    struct Case {
        const char* what;
        engine::Vec2 pivot;
        float rotation;
        std::array<qb::Vec3, 4> corners;  // top left, top right, bottom right, bottom left
    };
    const Case cases[] = {
        {"unturned from its lower left", {0, 0}, 0, {{{10, 40}, {30, 40}, {30, 0}, {10, 0}}}},
        {"about its centre", {0.5f, 0.5f}, 0, {{{0, 20}, {20, 20}, {20, -20}, {0, -20}}}},
        // A quarter turn counter-clockwise: the bottom edge now runs up from the pivot.
        {"a quarter turn", {0, 0}, 90, {{{-30, 0}, {-30, 20}, {10, 20}, {10, 0}}}},
        {"a half turn about its lower right",
         {1, 0},
         180,
         {{{30, -40}, {10, -40}, {10, 0}, {30, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qb::BookPage::Rect page{{10, 0, 0}, {20, 40}, c.pivot, c.rotation};
        const auto corners = page.Corners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-3f) << i;
            EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-3f) << i;
        }
    }
}

TEST_F(BookPageTest, TheUnderPagesCoverBothHalvesAndTheTurningSidesHideUntilATurn) {
    const float w = book_->ebr.x, h = book_->Height();
    struct Case {
        const char* what;
        const qb::BookPage& page;
        bool active;
        qb::Vec3 lowerLeft;
    };
    const Case cases[] = {
        {"RightNext", book_->RightNext, true, book_->sb},
        {"LeftNext", book_->LeftNext, true, book_->ebl},
        {"Left", book_->Left, false, book_->sb},
        {"Right", book_->Right, false, book_->sb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.page.active, c.active);
        EXPECT_EQ(c.page.Page.Corners()[3], c.lowerLeft);
        EXPECT_FLOAT_EQ(c.page.Page.size.x, w);
        EXPECT_FLOAT_EQ(c.page.Page.size.y, h);
        EXPECT_FLOAT_EQ(c.page.Page.rotation, 0);
    }
}

TEST_F(BookPageTest, DuringATurnLeftCarriesTheCaptureAndRightLiesUnderTheFlap) {
    // Corners whose fold meets the bottom edge on the right page: low, steep and far left.
    for (const qb::Vec3 corner :
         {qb::Vec3{400, -600, 0}, qb::Vec3{700, -300, 0}, qb::Vec3{200, -900, 0}}) {
        SCOPED_TRACE(::testing::Message() << corner.x << "," << corner.y);
        book_->SetPageTexture(1);
        book_->DragRightPageToPoint(corner);
        ASSERT_TRUE(book_->Left.active);
        ASSERT_TRUE(book_->Right.active);
        EXPECT_EQ(book_->Left.Image.texture, 1u);
        EXPECT_EQ(book_->Left.Page.position, book_->RightNext.Page.position);
        EXPECT_FLOAT_EQ(book_->Left.Page.rotation, 0);

        // The back of the page starts at the pulled corner, its bottom edge aimed at the fold.
        const auto fold = book_->CalcT0T1Angle(book_->c, book_->ebr);
        EXPECT_EQ(book_->Right.Page.position, book_->c);
        EXPECT_NEAR(book_->Right.Page.rotation,
                    std::atan2(fold.t1.y - book_->c.y, fold.t1.x - book_->c.x) * kRadToDeg, 1e-3f);
        // So the folded flap the book draws lies on the back's rectangle.
        const auto flap = book_->FoldedPart();
        ASSERT_GE(flap.size(), 3u);
        for (const qb::Vec3& p : flap) {
            const engine::Vec2 at = InPage(book_->Right.Page, p);
            EXPECT_GE(at.x, -1e-3f);
            EXPECT_LE(at.x, 1 + 1e-3f);
            EXPECT_GE(at.y, -1e-3f);
            EXPECT_LE(at.y, 1 + 1e-3f);
        }
        book_->ReleasePage();
        StepSeconds(0.3f);
        EXPECT_FALSE(book_->Left.active) << "both sides hide once the page lies still";
        EXPECT_FALSE(book_->Right.active);
        EXPECT_EQ(book_->Left.Image.texture, 0u) << "the capture goes with the turn";
    }
}

TEST_F(BookPageTest, TheBooksPagesAreRevealedInTurnAndAFallBackRevealsTheSamePageAgain) {
    book_->background = "sprites/ui/panel";
    book_->bookPages = {{"pages/first"}, {""}, {"pages/third"}};
    ASSERT_EQ(book_->TotalPageCount(), 3);
    const qb::Vec3 turnsOver{-500, -900, 0}, fallsBack{800, -900, 0};
    struct Step {
        qb::Vec3 corner;
        const char* revealed;
        int turnedAfter;
    };
    const Step steps[] = {
        {fallsBack, "pages/first", 0},       // let go early: nothing turned
        {turnsOver, "pages/first", 1},       // the same page, now turned
        {turnsOver, "sprites/ui/panel", 2},  // a page without a picture: the background
        {turnsOver, "pages/third", 3},      {turnsOver, "pages/first", 4},  // round again
    };
    for (const Step& s : steps) {
        const std::size_t errors = engine::Log::ErrorCount();
        book_->DragRightPageToPoint(s.corner);
        EXPECT_EQ(book_->RightNext.Image.sprite, s.revealed);
        EXPECT_EQ(engine::Log::ErrorCount() > errors, s.revealed == book_->background)
            << "only the page without a picture is reported";
        book_->ReleasePage();
        StepSeconds(0.3f);
        EXPECT_EQ(book_->TurnedPages(), s.turnedAfter) << s.revealed;
    }
    EXPECT_EQ(flipped_, 4);

    // Without pages the background shows, and without it nothing: the screen shows through.
    book_->bookPages.clear();
    EXPECT_EQ(book_->PageSprite(0), "sprites/ui/panel");
    book_->background.clear();
    TurnFrom(turnsOver);
    EXPECT_TRUE(book_->RightNext.Image.IsEmpty());
}

TEST_F(BookPageTest, TheModeDecidesWhichWayALetGoPageGoes) {
    struct Case {
        qb::FlipModeInfinity mode;
        float cornerX;  // along the bottom edge
        bool turnsOver;
    };
    using M = qb::FlipModeInfinity;
    const Case cases[] = {
        {M::RightToLeft, -10, true},  {M::RightToLeft, 0, true}, {M::RightToLeft, 10, false},
        {M::LeftToRight, -10, false}, {M::LeftToRight, 0, true}, {M::LeftToRight, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " at " << c.cornerX);
        const int before = flipped_;
        book_->DragRightPageToPoint({c.cornerX, book_->sb.y, 0});
        book_->mode = c.mode;
        EXPECT_EQ(book_->TurnsOverAt(book_->c), c.turnsOver);
        book_->ReleasePage();
        StepSeconds(0.3f);
        EXPECT_EQ(flipped_ - before, c.turnsOver ? 1 : 0);
        EXPECT_FALSE(book_->IsTurning());
    }
}

TEST_F(BookPageTest, EveryTurnStartsRightToLeftWhateverTheModesSay) {
    flip_->Mode = qb::FlipMode::LeftToRight;
    book_->mode = qb::FlipModeInfinity::LeftToRight;
    flip_->FlipRightPage();
    EXPECT_EQ(book_->mode, qb::FlipModeInfinity::RightToLeft);
    EXPECT_GT(book_->c.x, book_->sb.x) << "the corner sets off from the right page";
    StepSeconds(1.3f);
    EXPECT_EQ(flipped_, 1);

    book_->mode = qb::FlipModeInfinity::LeftToRight;
    book_->DragRightPageToPoint({500, -700, 0});
    EXPECT_EQ(book_->mode, qb::FlipModeInfinity::RightToLeft);
}

}  // namespace
