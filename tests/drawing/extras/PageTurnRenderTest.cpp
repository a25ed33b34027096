#include <cstdlib>
#include <memory>

#include "ExtrasFixture.h"
#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/StageFlip.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/ui/Image.h"
#include "testkit/TempDirectory.h"

namespace {

using extrastest::ExtrasTest;

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f &&
           std::abs(a.b - b.b) < 0.06f;
}

// The turn drawn by the real renderer: the old screen on the flat part, the next screen where
// the page has lifted, the page's back on the folded part.
class PageTurnRenderTest : public ExtrasTest {
protected:
    void SetUp() override {
        renderer_ = engine::CreateHeadlessRenderer();
        if (!renderer_)
            GTEST_SKIP() << "no SDL renderer here";
        engine_.SetRenderer(renderer_.get());
        oldStage_ = engine::UiFactory::CreateImage(Screen(), "oldStage", kOld);
        oldStage_->Object().Transform().Stretch();
        engine::GameObject* overlay =
            &engine::UiFactory::CreateCanvas(engine_, "PageTurn", 20000)->Object();
        engine::GameObject* object = overlay->CreateChild("Book");
        book_ = object->AddComponent<qb::BookInfinity>();
        flip_ = object->AddComponent<qb::StageFlip>();
    }
    void TearDown() override { engine_.SetRenderer(nullptr); }
    std::optional<engine::Color> At(const qb::Vec3& p) {
        return renderer_->ReadPixel(book_->ToCanvas(p));
    }

    static constexpr engine::Color kOld = engine::Color::Hex(0xA9D6F2);
    static constexpr engine::Color kNew = engine::Color::Hex(0xBFE8D2);
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Image* oldStage_ = nullptr;
    qb::BookInfinity* book_ = nullptr;
    qb::StageFlip* flip_ = nullptr;
};

TEST_F(PageTurnRenderTest, MidTurnShowsOldPageNextScreenAndPaperBack) {
    Step();
    renderer_->RenderFrame(engine_);
    flip_->FlipRightPage();
    ASSERT_NE(book_->PageTexture(), 0u) << "the screen was captured";
    oldStage_->color = kNew;  // the next stage is set up under the page
    StepSeconds(0.45f);
    renderer_->RenderFrame(engine_);
    if (const char* dir = std::getenv("QB_SHOT_DIR"))
        renderer_->SavePng(std::string(dir) + "/page_turn_mid.png");

    const auto flat = book_->FlatPart();
    const auto folded = book_->FoldedPart();
    ASSERT_GE(folded.size(), 3u);
    // Still flat: the top left of the page, beside the spine.
    auto old = At({40, book_->st.y - 40, 0});
    ASSERT_TRUE(old.has_value());
    EXPECT_TRUE(Near(*old, kOld));
    // Lifted: the bottom right page corner now shows the next screen.
    auto next = At({book_->ebr.x - 20, book_->sb.y + 20, 0});
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(Near(*next, kNew));
    // The folded flap near the dragged corner shows the back of the paper.
    qb::Vec3 inside{0, 0, 0};
    for (const auto& p : folded)
        inside = {inside.x + p.x / folded.size(), inside.y + p.y / folded.size(), 0};
    auto back = At(inside);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(Near(*back, book_->paperBack));

    StepSeconds(1.0f);
    EXPECT_FALSE(flip_->isFlipping);
    EXPECT_EQ(book_->PageTexture(), 0u) << "the capture is released after the turn";
}

TEST_F(PageTurnRenderTest, WhereThePageHasLiftedTheBooksNextPageShows) {
    book_->bookPages = {{"sprites/ui/panel"}};  // a white face
    Step();
    renderer_->RenderFrame(engine_);
    flip_->FlipRightPage();
    EXPECT_EQ(book_->RightNext.Image.sprite, "sprites/ui/panel");
    StepSeconds(0.45f);
    renderer_->RenderFrame(engine_);
    // A quarter of the way from the page corner to the pulled corner: past the fold, where
    // the page has lifted and nothing of it lies.
    const qb::Vec3 c = book_->c, ebr = book_->ebr;
    const qb::Vec3 lifted{ebr.x + (c.x - ebr.x) / 4, ebr.y + (c.y - ebr.y) / 4, 0};
    auto shown = At(lifted);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(Near(*shown, engine::Color::White()))
        << shown->r << "," << shown->g << "," << shown->b;
    // The part still lying flat keeps the old screen over the next page.
    auto old = At({40, book_->st.y - 40, 0});
    ASSERT_TRUE(old.has_value());
    EXPECT_TRUE(Near(*old, kOld));
}

}  // namespace
