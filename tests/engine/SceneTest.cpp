/*
 * Checks synchronous and asynchronous scene loads, what survives them and how often components
 * update around them. A scene is registered as a builder callback that creates its objects through
 * Engine::Current(); the tests request a load, advance frames with Step and look for the objects
 * by name or path.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using engine::Engine;

namespace {
constexpr float kStep = 1.0f / 60.0f;
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    engine.RegisterScene("Loading",
                         [](engine::Scene&) { Engine::Current().CreateObject("LoadingRoot"); });
    engine.RegisterScene("Game",
                         [](engine::Scene&) { Engine::Current().CreateObject("GameRoot"); });
    engine.LoadScene("Loading");
    auto op = engine.LoadSceneAsync("Game");
    // Set before the first step, so the load can't activate before the hold is in place.
    op->SetAllowSceneActivation(false);
    for (int i = 0; i < 10; ++i)
        engine.Step(kStep);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(engine.FindByName("GameRoot"), nullptr);
    op->SetAllowSceneActivation(true);
    engine.Step(kStep);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine.ActiveScene().Name(), "Game");
    EXPECT_NE(engine.FindByName("GameRoot"), nullptr);
    EXPECT_EQ(engine.FindByName("LoadingRoot"), nullptr)
        << "a single-mode load unloads the old scene";
}

TEST(Scenes, PersistentObjectsSurviveSceneLoads) {
    Engine engine;
    engine.RegisterScene("A", [](engine::Scene&) {
        auto* keep = Engine::Current().CreateObject("Keep");
        keep->CreateChild("KeepChild");
        // Only the root is marked; KeepChild survives as part of its parent's tree.
        Engine::Current().DontDestroyOnLoad(keep);
        Engine::Current().CreateObject("Temp");
    });
    engine.RegisterScene("B", [](engine::Scene&) {});
    engine.LoadScene("A");
    engine.Step(kStep);
    engine.LoadScene("B");
    engine.Step(kStep);
    EXPECT_NE(engine.FindByPath("Keep/KeepChild"), nullptr);
    EXPECT_EQ(engine.FindByName("Temp"), nullptr);
}

TEST(Scenes, UnknownSceneIsAnErrorNotACrash) {
    Engine engine;
    EXPECT_EQ(engine.LoadScene("Nope"), nullptr);
    // Even a failed load returns an operation that is already done, so code waiting on IsDone does
    // not hang.
    auto op = engine.LoadSceneAsync("Nope");
    EXPECT_TRUE(op->IsDone());
    engine.Step(kStep);
}

namespace {
// Both pointers must be set before the first frame that runs the component, as Start and Update
// dereference them unchecked.
struct CountsUpdates : engine::Component {
    int* starts = nullptr;
    int* updates = nullptr;
    void Start() override { ++*starts; }
    void Update() override { ++*updates; }
};
}  // namespace

// The frame that activates a scene is the first one drawn with it: its components have
// started and updated once by the end of that frame, and the objects that were already there
// were not updated a second time.
TEST(Scenes, ASceneBuiltInAFrameUpdatesOnceBeforeThatFrameEnds) {
    Engine engine;
    int sceneStarts = 0, sceneUpdates = 0, keptUpdates = 0, keptStarts = 0;
    engine.RegisterScene("Game", [&](engine::Scene&) {
        auto* c = Engine::Current().CreateObject("GameRoot")->AddComponent<CountsUpdates>();
        // Set after AddComponent has returned, which relies on Start being called later and not
        // from inside it.
        c->starts = &sceneStarts;
        c->updates = &sceneUpdates;
    });
    auto* kept = engine.CreateObject("Kept")->AddComponent<CountsUpdates>();
    kept->starts = &keptStarts;
    kept->updates = &keptUpdates;
    engine.LoadSceneAsync("Game");
    int frames = 0;
    // The cap of 100 frames turns a load that never activates into a failed assertion instead of
    // an endless loop.
    while (engine.FindByName("GameRoot") == nullptr && frames < 100) {
        engine.Step(kStep);
        ++frames;
    }
    ASSERT_NE(engine.FindByName("GameRoot"), nullptr);
    EXPECT_EQ(sceneStarts, 1);
    EXPECT_EQ(sceneUpdates, 1);
    EXPECT_EQ(keptUpdates, frames);
    engine.Step(kStep);
    EXPECT_EQ(sceneStarts, 1);
    EXPECT_EQ(sceneUpdates, 2);
}
