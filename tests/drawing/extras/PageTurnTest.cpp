#include <cmath>

#include "ExtrasFixture.h"
#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/FlipTest.h"
#include "drawing/extras/PageTurnOverlay.h"
#include "drawing/extras/StageFlip.h"
#include "engine/ui/Image.h"

namespace {

using extrastest::ExtrasTest;

float Dist(const qb::Vec3& a, const qb::Vec3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class PageTurnTest : public ExtrasTest {
protected:
    PageTurnTest() {
        engine::GameObject* object = Screen()->CreateChild("Book");
        book_ = object->AddComponent<qb::BookInfinity>();
        book_->SetPageTexture(1);  // no renderer here; any id stands for the captured screen
        flip_ = object->AddComponent<qb::StageFlip>();
        flipped_ = 0;
        book_->OnFlip.Connect([this] { ++flipped_; });
        Step();
    }
    qb::BookInfinity* book_ = nullptr;
    qb::StageFlip* flip_ = nullptr;
    int flipped_ = 0;
};

TEST_F(PageTurnTest, TheGeometryFollowsTheBookSize) {
    // A 2160 x 1920 book: the right page covers the screen, the spine is its left edge.
    EXPECT_FLOAT_EQ(book_->sb.x, 0);
    EXPECT_FLOAT_EQ(book_->sb.y, -960);
    EXPECT_FLOAT_EQ(book_->st.y, 960);
    EXPECT_FLOAT_EQ(book_->ebr.x, 1079.5f);
    EXPECT_FLOAT_EQ(book_->ebl.x, -1079.5f);
    EXPECT_FLOAT_EQ(book_->radius1, 1079.5f);
    EXPECT_NEAR(book_->radius2, std::hypot(1079.5f, 1920.0f), 0.01f);
}

TEST_F(PageTurnTest, TheCornerStaysWithinBothRadii) {
    const qb::Vec3 far[] = {{5000, -5000, 0}, {-5000, 4000, 0}, {0, 9000, 0},
                            {3000, 0, 0},     {-200, -3000, 0}, {1079.5f, 960, 0}};
    for (const qb::Vec3& p : far) {
        const qb::Vec3 c = book_->CalcCPosition(p);
        EXPECT_LE(Dist(c, book_->sb), book_->radius1 + 0.01f) << p.x << "," << p.y;
        EXPECT_LE(Dist(c, book_->st), book_->radius2 + 0.01f) << p.x << "," << p.y;
    }
    // Far out along the bottom to the right, the corner rests on radius1 at the page corner.
    const qb::Vec3 c = book_->CalcCPosition({5000, -960, 0});
    EXPECT_NEAR(c.x, book_->ebr.x, 0.01f);
    EXPECT_NEAR(c.y, book_->ebr.y, 0.01f);
    // A point within reach is the corner itself.
    const qb::Vec3 near = book_->CalcCPosition({300, -700, 0});
    EXPECT_FLOAT_EQ(near.x, 300);
    EXPECT_FLOAT_EQ(near.y, -700);
}

TEST_F(PageTurnTest, TheFoldMeetsTheBottomWhereCornerAndPageCornerAreEquallyFar) {
    const qb::Vec3 corner{500, -700, 0};
    const auto fold = book_->CalcT0T1Angle(corner, book_->ebr);
    EXPECT_FLOAT_EQ(fold.t1.y, book_->sb.y);
    EXPECT_NEAR(Dist(fold.t1, corner), Dist(fold.t1, book_->ebr), 0.5f);
    // A corner left of the spine never puts the fold beyond it.
    const auto left = book_->CalcT0T1Angle({-900, -500, 0}, book_->ebr);
    EXPECT_LE(left.t1.x, book_->sb.x);
}

TEST_F(PageTurnTest, ReleaseHalfwayTurnsThePageAndNearTheRightFallsBack) {
    struct Case {
        float x;
        bool turnsOver;
    };
    const Case cases[] = {{0.0f, true}, {-10.0f, true}, {10.0f, false}, {900.0f, false}};
    for (const Case& k : cases)
        EXPECT_EQ(book_->TurnsOverAt({k.x, book_->sb.y, 0}), k.turnsOver) << k.x;

    book_->DragRightPageToPoint({0, book_->sb.y, 0});  // exactly between ebl and ebr
    book_->ReleasePage();
    StepSeconds(0.3f);
    EXPECT_EQ(flipped_, 1);
    EXPECT_FALSE(book_->pageDragging);
}

TEST_F(PageTurnTest, AFallBackRaisesNoFlip) {
    book_->DragRightPageToPoint({800, -900, 0});
    book_->ReleasePage();
    StepSeconds(0.3f);
    EXPECT_EQ(flipped_, 0);
    EXPECT_FALSE(book_->pageDragging);
    EXPECT_FALSE(book_->IsTweening());
}

TEST_F(PageTurnTest, TheFoldSplitsThePageIntoAFlatAndAFoldedPart) {
    book_->DragRightPageToPoint({400, -600, 0});
    const auto flat = book_->FlatPart();
    const auto folded = book_->FoldedPart();
    ASSERT_GE(flat.size(), 3u);
    ASSERT_GE(folded.size(), 3u);
    // The folded part carries the page corner onto the dragged corner.
    bool cornerThere = false;
    for (const auto& p : folded)
        cornerThere |= Dist(p, book_->c) < 0.5f;
    EXPECT_TRUE(cornerThere);
}

TEST_F(PageTurnTest, AScriptedTurnTakesAboutASecondAndASecondRequestIsIgnored) {
    flip_->FlipRightPage();
    EXPECT_TRUE(flip_->isFlipping);
    EXPECT_TRUE(book_->pageDragging);
    StepSeconds(0.5f);
    flip_->FlipRightPage();  // ignored
    // Midway the corner is high over the spine.
    EXPECT_GT(book_->c.y, book_->sb.y + 500);
    StepSeconds(0.8f);
    EXPECT_EQ(flipped_, 1);
    EXPECT_FALSE(flip_->isFlipping);
    StepSeconds(1.5f);
    EXPECT_EQ(flipped_, 1) << "the ignored request started no second turn";
}

TEST_F(PageTurnTest, TheCardFlipRunsFromOneToMinusOneThenHides) {
    engine::Image* image = engine::UiFactory::CreateImage(Screen(), "card", engine::Color::White());
    auto* card = image->Object().AddComponent<qb::FlipTest>();
    card->flipSpeed = 2.0f;
    card->Flip();
    EXPECT_FLOAT_EQ(card->FlipValue(), 1.0f);
    EXPECT_TRUE(image->Object().ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_NEAR(card->FlipValue(), 0.0f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FALSE(image->Object().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(ExtrasTest, TheOverlayTurnsAPageWithoutARendererAndRaisesTheFlip) {
    qb::StageFlip* flip = qb::PageTurnOverlay::Build(engine_);
    ASSERT_NE(flip, nullptr);
    auto* book = flip->Object().GetComponent<qb::BookInfinity>();
    ASSERT_NE(book, nullptr);
    int flipped = 0;
    book->OnFlip.Connect([&] { ++flipped; });
    Step();
    flip->FlipRightPage();  // no renderer: logged, the page turns blank
    EXPECT_EQ(book->PageTexture(), 0u);
    StepSeconds(1.4f);
    EXPECT_EQ(flipped, 1);
    EXPECT_FALSE(flip->isFlipping);
}

}  // namespace

namespace {

TEST_F(PageTurnTest, AFingerFarOutsidePullsTheCornerOnlyToTheEdgeOfReach) {
    book_->DragRightPageToPoint(book_->ebr);
    book_->SetTouchPoint({-3000, -2500});  // far above and left of the screen
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_LE(Dist(book_->c, book_->sb), book_->radius1 + 0.01f) << i;
        ASSERT_LE(Dist(book_->c, book_->st), book_->radius2 + 0.01f) << i;
    }
    // The follow point reached the finger; the corner stays on the circle around the spine
    // bottom (that reach binds first up and to the left).
    const qb::Vec3 target = book_->FromCanvas({-3000, -2500});
    EXPECT_NEAR(book_->f.x, target.x, 1.0f);
    EXPECT_NEAR(Dist(book_->c, book_->sb), book_->radius1, 1.0f);
    book_->ReleasePage();
    StepSeconds(0.3f);
    EXPECT_EQ(flipped_, 1) << "let go on the left, the page turns over";
}

}  // namespace
