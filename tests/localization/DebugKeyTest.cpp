/*
 * Follows a key press from the engine's queue, through the one frame in which components see it as
 * down, to the language index and the texts that depend on it. Tests queue presses by name or let
 * an SDL window make them from key events, and Step delivers them. Only the window test needs a
 * display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Text.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/Localizer.h"
#include "localization/LocalizerData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records, frame by frame, whether its key was down during the update.
class KeyProbe : public engine::Component {
public:
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(engine::Engine::Current().Keys().GetKeyDown("l")); }
};

TEST(Keyboard, APressIsDownForTheFrameThatDeliversItOnly) {
    engine::Engine engine;
    auto* probe = engine.CreateObject("probe")->AddComponent<KeyProbe>();
    std::vector<std::string> announced;
    engine.Keys().OnKeyDown.Connect([&](const std::string& key) { announced.push_back(key); });
    engine.Keys().QueueKeyDown("");  // no key at all: nothing to deliver
    EXPECT_EQ(engine.Keys().Pending(), 0u);
    // Queued in upper case but asked for and announced as "l": key names are folded to lower case.
    engine.Keys().QueueKeyDown("L");
    EXPECT_FALSE(engine.Keys().GetKeyDown("l"));  // not before its frame
    engine.Step(kFrame);
    engine.Step(kFrame);
    // One entry per step: the first step delivers the press and the second has already dropped it.
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(announced, (std::vector<std::string>{"l"}));
}

// A headless engine over the authored tables, with a keyed text on it.
class DebugKey : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        qb::Localizer::SetDeviceLanguage("en");
        text_ = engine_->CreateObject("label")->AddComponent<engine::Text>();
        // SetKey comes after the language is set, so the label starts out with the English text.
        text_->Object().AddComponent<qb::KeyTextLocalizer>()->SetKey("next");
    }
    void TearDown() override { engine_.reset(); }
    void PressL() {
        engine_->Keys().QueueKeyDown("l");
        engine_->Step(kFrame);
        engine_->Step(kFrame);  // texts made before the tables' holder catch up a frame later
    }
    std::unique_ptr<engine::Engine> engine_;
    engine::Text* text_ = nullptr;
};

TEST_F(DebugKey, LMovesToTheNextIndexModuloNine) {
    struct Case {
        int from;
        int to;
    };
    // The next index is (from + 1) % 9, so 8 wraps to 0 and 10 gives 11 % 9 = 2. Indices 9 and 10
    // can be left with the key but not reached by it.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{8, 0}, Case{10, 2}}) {
        qb::Localizer::SetLangKind(c.from);
        PressL();
        EXPECT_EQ(qb::Localizer::LangKind(), c.to) << "from " << c.from;
    }
}

TEST_F(DebugKey, LiveKeyedTextsFollowThePress) {
    ASSERT_EQ(text_->text, "Next");
    // Starts at 1 so that a single press lands on 2, the Spanish table.
    qb::Localizer::SetLangKind(1);
    PressL();
    EXPECT_EQ(text_->text, "Siguiente");
    // A further step without a new press must not move the index again.
    engine_->Step(kFrame);
    EXPECT_EQ(qb::Localizer::LangKind(), 2);  // one press, one step
}

TEST_F(DebugKey, OtherKeysLeaveTheIndex) {
    engine_->Keys().QueueKeyDown("k");
    engine_->Step(kFrame);
    EXPECT_EQ(qb::Localizer::LangKind(), 0);
    EXPECT_EQ(text_->text, "Next");
}

// The window turns SDL's key-down events (not their repeats, not key-ups) into presses.
TEST(WindowKeys, KeyDownReachesTheEngineByName) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    engine::Engine engine;
    auto window = engine::SdlWindow::Open("keys", 540, 960);
    ASSERT_NE(window, nullptr);
    auto renderer = engine::CreateWindowRenderer(window->Handle());
    ASSERT_NE(renderer, nullptr);
    // Zeroed, so repeat starts at 0 and the first event counts as a fresh press.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_l;
    window->HandleEvent(event, engine, *renderer);
    event.key.repeat = 1;
    window->HandleEvent(event, engine, *renderer);
    event.type = SDL_KEYUP;
    event.key.repeat = 0;
    window->HandleEvent(event, engine, *renderer);
    // Three events were handled, but only the first one is queued.
    EXPECT_EQ(engine.Keys().Pending(), 1u);
    engine.Step(kFrame);
    // The key still reads as down after the step returns; it is the next step that clears it.
    EXPECT_TRUE(engine.Keys().GetKeyDown("l"));
    // The renderer was made for this window's handle, so it goes first.
    renderer.reset();
    window.reset();
}

}  // namespace
