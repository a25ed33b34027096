/*
 * Builds the stage screen's extras over hand-made slots and checks that the hooks and objects they
 * hand back really drive the game parts behind them. Every test goes through Build, which fills
 * slots_, gives them to the wiring and keeps the resulting StageExtras in extras_. A test then
 * calls a hook or taps a created object, steps some frames, and looks at the scene, the skin
 * setter or the emitted values. State the screen should start from, such as the cleared level or
 * the selected ink, is written before Build.
 */
#include <cstdlib>
#include <filesystem>

#include "ExtrasFixture.h"
#include "app/wiring/DrawingExtrasWiring.h"
#include "core/prefs/ClearedStageLevel.h"
#include "drawing/LineDrawer.h"
#include "drawing/StageManager.h"
#include "drawing/extras/GridItem.h"
#include "drawing/extras/InfiniteVerticalGridScroll.h"
#include "drawing/extras/PenInkChanger.h"
#include "drawing/extras/RatingPanel.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/fx/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/ui/Image.h"
#include "testkit/TempDirectory.h"

namespace extrastest {
namespace {

// The stage screen's places for the extras, as the stage screen lays them out.
class WiringTest : public ExtrasTest {
protected:
    void Build() {
        // The pointer is kept because tests change remote values after the wiring has run, for
        // example InkSelectUIFirstShow.
        store_ = AddRemoteStore();
        AddPopUpManager();
        slots_.screen = Screen();
        slots_.levelListButton = Slot("stageListBtnSlot", {120, 100}, {120, 120});
        slots_.albumButton = Slot("albumBtnSlot", {125, 1455}, {130, 130});
        slots_.inkSelector = Slot("inkSelectorSlot", {560, 1455}, {400, 130});
        slots_.panels = Panels();
        extras_ = app::DrawingExtrasWiring::Build(slots_);
        Step(2);
    }
    qb::SkinImageSetter& Skins() { return *engine_.FindObjectOfType<qb::SkinImageSetter>(); }
    engine::GameObject* Popup(const char* key) { return engine_.FindByName(key); }

    qb::RemoteConfigDataStore* store_ = nullptr;
    qb::StageSlots slots_;
    qb::StageExtras extras_;
};

TEST_F(WiringTest, ThePresentBarAsksWhetherEverySkinIsOwned) {
    Build();
    ASSERT_TRUE(extras_.isUnlockCompleted);
    EXPECT_FALSE(extras_.isUnlockCompleted());
    // The first gift on a new save is pen 2, so pen 1 is not offered as a present.
    EXPECT_EQ(extras_.nextSkinGiftSprite(), "sprites/pens/pen_02");
    for (const auto& skin : Skins().SkinSetList())
        Skins().Unlock(skin.Id);
    // The same function object answered false above, so ownership is looked up on each call and
    // not fixed when the extras are built.
    EXPECT_TRUE(extras_.isUnlockCompleted()) << "the stage flow hides the present bar on this";
    // With no skin left to give, the hook returns an empty string, not the last sprite.
    EXPECT_EQ(extras_.nextSkinGiftSprite(), "");
}

TEST_F(WiringTest, APresentRevealsTheNextPenAndMakesItThePlayers) {
    Build();
    // Preparing comes before showing, here and in the render test below.
    extras_.prepareSkinGetPanel();
    extras_.showSkinGetPanel();
    Step();
    EXPECT_EQ(qb::PopUpManager::Instance()->OpenList(), std::vector<std::string>{"SKIN_GET"});
    // Id 2 belongs to pen_02, the next gift of a new save. Showing the panel both grants the pen
    // and selects it; no button is tapped.
    EXPECT_TRUE(Skins().IsOwned(2));
    EXPECT_EQ(Skins().SelectedSkinId(), 2);
    // The icon is searched under the slot that was handed to the wiring, so this covers the way
    // from the selection to the button on the stage screen.
    auto* albumIcon = slots_.albumButton->FindDeep("icon")->GetComponent<engine::Image>();
    EXPECT_EQ(albumIcon->sprite, "sprites/pens/pen_02");
}

TEST_F(WiringTest, AChosenLevelReachesTheStageFlow) {
    qb::ClearedStageLevel::SetValue(3);
    Build();
    std::vector<int> chosen;
    auto sub = extras_.levelListClicks.Subscribe([&](int i) { chosen.push_back(i); });
    Tap(engine_.FindByName("stageListOpenBtn"));
    // The grid's items are looked up only after the list has been opened and given 30 frames.
    Step(30);
    auto* grid = engine_.FindObjectOfType<qb::InfiniteVerticalGridScroll>();
    Tap(grid->ItemAt(2));
    // The emitted number is the index given to ItemAt, with no shift by one, and a tap emits it
    // once.
    EXPECT_EQ(chosen, std::vector<int>{2});
}

TEST_F(WiringTest, StoryAndRatingHooksHandBack) {
    Build();
    int done = 0;
    extras_.miniStoryView([&] { ++done; });
    // No frame is stepped in between, so the callback has to run inside the call itself.
    EXPECT_EQ(done, 1);
    extras_.showRatingPanel();
    // Showing the panel is enough to count as rated; nothing in it is tapped.
    EXPECT_TRUE(qb::RatingPanel::AlreadyRated());
    int finished = 0;
    auto sub = extras_.miniGameFinished.Subscribe([&](const engine::Unit&) { ++finished; });
    EXPECT_EQ(finished, 0) << "no mini game runs in this version";
}

TEST_F(WiringTest, TheSelectedPenDrawsThePencilAndTheInkDrawsTheLine) {
    // Written before Build, so the ink is already unlocked and selected when the extras come up.
    Prefs().SetInt("InkBerry_IsUnlocked", 1);
    Prefs().SetInt("InkBerry_IsSelected", 1);
    Build();
    // The stage content comes after the screen, as in the game.
    engine::GameObject* surface = Screen()->CreateChild("drawSurface");
    auto* line = surface->CreateChild("drawLine")->AddComponent<engine::LineRenderer>();
    engine::Image* pencil = engine::UiFactory::CreateImage(surface, "drawPencil");
    auto* drawer = surface->AddComponent<qb::LineDrawer>();
    // Both references are set before the next frames run, because the drawer cannot colour or
    // dress what it does not have yet.
    drawer->_lineRenderer = line;
    drawer->_drawPencil = &pencil->Object();
    Step(2);
    EXPECT_EQ(pencil->sprite, "sprites/pens/pen_01");
    EXPECT_EQ(line->color, engine::Color::Hex(0xE0577A));
    Skins().Select(1);
    // Pen 5 is unlocked before it is selected. No frame follows, so the sprite change must reach
    // the pencil within the Select call.
    Skins().Unlock(5);
    Skins().Select(5);
    EXPECT_EQ(pencil->sprite, "sprites/pens/pen_05");
}

TEST_F(WiringTest, TheInkRowShowsOnceTheReachedLevelIsHighEnough) {
    qb::ClearedStageLevel::SetValue(3);
    Build();
    store_->InkSelectUIFirstShow.Value = 5;
    // The row is expected to be inactive at this point, so the lookup passes true to reach it all
    // the same.
    auto* inks = engine_.FindObjectOfType<qb::PenInkChanger>(true);
    ASSERT_NE(inks, nullptr);
    EXPECT_FALSE(inks->Object().ActiveSelf()) << "level 4 is below the first-show level";
    qb::ClearedStageLevel::SetValue(4);
    // The new value is stored before the event goes out. Cleared 4 means reached level 5, which
    // equals the first-show level, so the limit itself already shows the row.
    qb::StageManager::OnComplete().Emit();  // the player leaves the solved level 4
    EXPECT_TRUE(inks->Object().ActiveSelf());
}

// Renders the extras' panels headless; with QB_SHOT_DIR set the pictures are kept there.
TEST_F(WiringTest, ThePanelsRenderAsAPlayerSeesThem) {
    auto renderer = engine::CreateHeadlessRenderer();
    // A machine without a headless renderer skips the test instead of failing it.
    if (!renderer)
        GTEST_SKIP() << "no headless renderer here";
    engine_.SetRenderer(renderer.get());
    qb::ClearedStageLevel::SetValue(5);
    Build();
    testkit::TempDirectory temp;
    const char* keep = std::getenv("QB_SHOT_DIR");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : temp.Path();
    // Layout runs before each frame so that the picture shows the positions left by the last tap
    // or step.
    auto shoot = [&](const char* name) {
        engine_.RunLayout();
        renderer->RenderFrame(engine_);
        EXPECT_TRUE(renderer->SavePng(dir / (std::string(name) + ".png"))) << name;
    };
    auto colourAt = [&](engine::GameObject* o) {
        engine_.RunLayout();
        renderer->RenderFrame(engine_);
        return renderer->ReadPixel(o->Transform().ScreenRect().Center());
    };

    Tap(engine_.FindByName("stageListOpenBtn"));
    Step(30);
    auto* grid = engine_.FindObjectOfType<qb::InfiniteVerticalGridScroll>();
    shoot("extras_level_list");
    // With 5 as the cleared value, item 5 stands for a playable level and item 9 for one well
    // beyond it. Comparing the two pixels avoids tying the test to exact colours.
    const auto open = colourAt(grid->ItemAt(5));
    const auto locked = colourAt(grid->ItemAt(9));
    ASSERT_TRUE(open.has_value() && locked.has_value());
    EXPECT_NE(*open, *locked) << "playable and locked levels look different";
    // Each panel is closed before the next one opens, so that no picture shows two of them.
    Tap(engine_.FindByName("stageListCloseBtn"));

    Tap(engine_.FindByName("openBtn"));
    shoot("extras_album");
    Tap(Popup("COLLECTION")->FindDeep("closeBtn"));

    // Switched on before the panel is prepared, so that the reveal is built in its ad form.
    store_->GetPenWithAd.Value = true;
    extras_.prepareSkinGetPanel();
    extras_.showSkinGetPanel();
    StepSeconds(3.2f);
    shoot("extras_skin_reveal_ad");
    Tap(Popup("SKIN_GET")->FindDeep("skipBtn"));

    store_->InkSelectUIFirstShow.Value = 1;
    engine_.FindObjectOfType<qb::PenInkChanger>(true)->ShowIfNeed(6);
    Step();
    shoot("extras_stage_controls");
}

}  // namespace
}  // namespace extrastest
