/*
 * Pins down when the engine calls a component's lifecycle hooks and in what order. Recorder writes
 * the hooks it receives into a journal; a test builds a few objects, steps the engine or changes
 * the scene, then compares the whole journal, so a missing, extra or misplaced call fails. Where
 * the setup is not of interest the journal is cleared first. Recorder's onUpdate lets a test
 * change the scene from inside a running frame. The last test covers sibling order and path lookup
 * and needs no journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Records every lifecycle call as "<name>:<hook>" into a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference to the journal, so several recorders share one order of events and the
    // journal must outlive them all.
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    // Runs after the update is logged, so whatever it triggers appears in the journal behind this
    // component's own update entry.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Log("awake"); }
    void OnEnable() override { Log("enable"); }
    void Start() override { Log("start"); }
    void Update() override {
        Log("update");
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { Log(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { Log("quit"); }

private:
    void Log(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, CreationRunsAwakeEnableAtOnceAndStartBeforeFirstUpdate) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    EXPECT_EQ(j, (Journal{"a:awake", "a:enable"}));
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_EQ(j, (Journal{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilFirstActivation) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    GameObject* parent = engine.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("child");
    child->AddComponent<Recorder>(j, "c");
    engine.Step(kStep);
    EXPECT_TRUE(j.empty());
    // The child itself was not switched off; its state follows from the inactive parent, and that
    // alone kept awake from running during the step.
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c:awake", "c:enable"}));
    parent->SetActive(false);
    // Awake belongs to the first activation; a later one brings just enable. No start is logged,
    // because no step follows.
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c:awake", "c:enable", "c:disable", "c:enable"}));
}

TEST(Lifecycle, UpdatesRunInCreationOrder) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    root->CreateChild("late");  // hierarchy order differs from creation order
    engine.CreateObject("b")->AddComponent<Recorder>(j, "b");
    // This object is older than b's, but its component is added after b's, and the component's age
    // decides the turn.
    root->Find("late")->AddComponent<Recorder>(j, "late");
    engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    j.clear();
    engine.Step(kStep);
    // Each start comes right before that component's own first update, not in a separate pass over
    // all of them.
    EXPECT_EQ(j,
              (Journal{"b:start", "b:update", "late:start", "late:update", "a:start", "a:update"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    auto* a = engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    GameObject* b = engine.CreateObject("b");
    b->AddComponent<Recorder>(j, "b");
    b->CreateChild("bchild")->AddComponent<Recorder>(j, "bc");
    engine.Step(kStep);
    j.clear();
    a->onUpdate = [&] {
        // b's turn comes after a's, so it is marked while its own update is still pending in this
        // frame.
        engine.Destroy(b);
        // Lookups skip it at once, but the object itself lives until the frame ends.
        EXPECT_EQ(engine.FindByName("b"), nullptr);
        // The raw pointer may still be used here, inside the frame; after the step it must not be.
        EXPECT_TRUE(b->IsDestroyed());
        EXPECT_EQ(b->Name(), "b");
    };
    engine.Step(kStep);
    // b was destroyed before its turn: no update; children are torn down first.
    EXPECT_EQ(j, (Journal{"a:update", "bc:disable", "bc:destroy", "b:disable", "b:destroy"}));
    EXPECT_EQ(engine.FindByName("b"), nullptr);
    EXPECT_EQ(engine.FindByName("bchild"), nullptr);
}

TEST(Lifecycle, EnableAndDisableDuringUpdateTakeEffectAtOnce) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    auto* a = engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    GameObject* b = engine.CreateObject("b");
    b->AddComponent<Recorder>(j, "b");
    GameObject* c = engine.CreateObject("c");
    c->SetActive(false);
    // Added to an inactive object, so awake is held back until the callback activates c.
    c->AddComponent<Recorder>(j, "c");
    engine.Step(kStep);
    j.clear();
    a->onUpdate = [&] {
        b->SetActive(false);
        c->SetActive(true);
        a->onUpdate = nullptr;
    };
    engine.Step(kStep);
    // b is disabled before its update; c wakes, enables and (being later in order) runs.
    EXPECT_EQ(j, (Journal{"a:update", "b:disable", "c:awake", "c:enable", "c:start", "c:update"}));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    auto* a = engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    engine.Step(kStep);
    j.clear();
    a->onUpdate = [&] {
        // Awake and enable run inside AddComponent, but a component created in mid-frame gets no
        // turn in that frame. In the previous test c already existed when the frame began, so it
        // did run.
        engine.CreateObject("n")->AddComponent<Recorder>(j, "n");
        a->onUpdate = nullptr;
    };
    engine.Step(kStep);
    EXPECT_EQ(j, (Journal{"a:update", "n:awake", "n:enable"}));
    j.clear();
    engine.Step(kStep);
    EXPECT_EQ(j, (Journal{"a:update", "n:start", "n:update"}));
}

TEST(Lifecycle, DestroyedComponentAloneLeavesItsObject) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(j, "r");
    engine.Destroy(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    engine.Step(kStep);
    // No start or update appears, because the component was destroyed before its first frame.
    EXPECT_EQ(j, (Journal{"r:awake", "r:enable", "r:disable", "r:destroy"}));
    EXPECT_EQ(engine.FindByName("o"), o);
    EXPECT_TRUE(o->Components().empty());
}

TEST(Lifecycle, ApplicationEventsReachEveryAwokenComponent) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    engine.CreateObject("a")->AddComponent<Recorder>(j, "a");
    GameObject* off = engine.CreateObject("off");
    off->SetActive(false);
    // Its object was inactive from the start, so it has not awoken and none of the events below
    // may reach it.
    off->AddComponent<Recorder>(j, "never-awoken");
    j.clear();
    engine.SendApplicationPause(true);
    engine.SendApplicationFocus(false);
    engine.SendApplicationPause(false);
    engine.SendApplicationFocus(true);
    engine.SendApplicationQuit();
    EXPECT_EQ(j, (Journal{"a:pause", "a:blur", "a:resume", "a:focus", "a:quit"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    Journal j;  // outlives the engine, whose teardown still reports OnDestroy
    Engine engine;
    GameObject* hidden = engine.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = engine.CreateObject("o");
    o->AddComponent<Recorder>(j, "o");
    j.clear();
    o->SetParent(hidden);
    EXPECT_EQ(j, (Journal{"o:disable"}));
    EXPECT_EQ(o->Path(), "hidden/o");
    // A null parent makes it a root object again, out of the hidden branch. Both moves act at
    // once, without a step, and the return brings enable but no second awake.
    o->SetParent(nullptr);
    EXPECT_EQ(j, (Journal{"o:disable", "o:enable"}));
}

TEST(Lifecycle, SiblingOrderAndPaths) {
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    GameObject* a = root->CreateChild("a");
    GameObject* b = root->CreateChild("b");
    b->CreateChild("leaf");
    EXPECT_EQ(a->SiblingIndex(), 0);
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    // A path names each level from the root object down, separated by slashes; a level that does
    // not match gives null rather than the nearest ancestor.
    EXPECT_EQ(engine.FindByPath("root/b/leaf")->Name(), "leaf");
    EXPECT_EQ(engine.FindByPath("root/x"), nullptr);
    EXPECT_EQ(engine.FindByName("leaf")->Path(), "root/b/leaf");
}
