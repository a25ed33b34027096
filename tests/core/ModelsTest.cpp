/*
 * Checks the Models registry: how it is filled from a configuration, how models are found by
 * class, and when and how they are saved. Configure must come before the registry is created or
 * GetModel is first called, since either one builds and loads the models. Application hooks and
 * direct Save calls then run a pass over the savable models, which reaches the in-memory stores as
 * one commit or not at all. Most checks compare stored values and the commit count, not only the
 * models in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/Models.h"
#include "core/SavableModel.h"
#include "core/ScriptableModelBase.h"
#include "core/ScriptableSavableModelBase.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::CoreTest;
using Journal = std::vector<std::string>;

class CounterModel : public SavableModel {
public:
    // Ties the key to the member itself, so a load writes into count and a save takes whatever it
    // holds at that moment.
    CounterModel() { SaveField("COUNTER", count); }
    void Save() override {
        // Counts calls, including those in a pass that finds nothing changed and so commits
        // nothing.
        ++saves;
        SavableModel::Save();
    }
    int count = 0;
    int saves = 0;
};

// Saved after CounterModel; can be told to fail.
class FlakyModel : public SavableModel {
public:
    FlakyModel() { SaveField("FLAKY", value); }
    void Save() override {
        // Thrown before the base class saves, so this model writes nothing in a failing pass.
        if (fail)
            throw std::runtime_error("disk on fire");
        SavableModel::Save();
    }
    int value = 3;
    bool fail = false;
};

class PlainState : public IModel {};
class Settings : public ScriptableModelBase {};

// A savable asset that notes its loads in a journal.
class JournalAsset : public ScriptableSavableModelBase {
public:
    JournalAsset(Journal* journal, std::string name, bool loadFirst = true)
        : journal_(journal), name_(std::move(name)), loadFirst_(loadFirst) {}
    bool LoadFirst() const override { return loadFirst_; }
    void Load() override {
        // A repeated load neither adds a journal entry nor overwrites value.
        if (IsLoaded())
            return;
        journal_->push_back(name_);
        value = GameStores::Save().Load("DUAL", value);
        SetIsLoaded(true);
    }
    // Each instance writes the same key, so the stored number tells which instance was saved last.
    void Save() override { GameStores::Save().Save("DUAL", value); }
    int value = 0;

private:
    // Borrowed from the test body, which ends before the engine's teardown. Load uses it but Save
    // does not, so a save during teardown does not touch it.
    Journal* journal_;
    std::string name_;
    bool loadFirst_;
};

// A class of its own, because models are registered by exact class.
class SecondAsset : public JournalAsset {
    using JournalAsset::JournalAsset;
};

// Reads a model while it wakes, as a component created before the registry would.
class EarlyReader : public engine::Component {
public:
    CounterModel* seen = nullptr;
    int seenCount = -1;
    bool seenLoaded = false;

protected:
    void Awake() override {
        // Count and flag are copied at once, since reading them later would not show what the
        // component saw while waking.
        seen = &Models::GetModel<CounterModel>();
        seenCount = seen->count;
        seenLoaded = seen->IsLoaded();
    }
};

class ModelsTest : public CoreTest {
protected:
    static ModelRegistryConfig CounterConfig() {
        ModelRegistryConfig config;
        config.savables.push_back([] { return std::make_unique<CounterModel>(); });
        return config;
    }
    Models& MakeRegistry() { return *engine_.CreateObject("Models")->AddComponent<Models>(); }
    CounterModel& Counter() { return Models::GetModel<CounterModel>(); }
    // -1 stands for a key that was not stored; no test here gives the counter that value.
    int StoredCounter() { return Stores().Save().Load("COUNTER", -1); }
};

// The periodic limit must not drop what changed between a pause and a quit a moment later
// (an ad's counters saved as it pauses the game, then changed as it closes).
TEST_F(ModelsTest, EveryHookWithinASecondWritesWhatChangedAndOnlyThat) {
    Models::Configure(CounterConfig());
    MakeRegistry();
    // Taken after the registry exists, so commits made while it was set up are not counted.
    const auto commits = Stores().CommitCount();

    Counter().count = 1;
    engine_.SendApplicationPause(true);
    // Less than the one second that limits direct Save calls: hooks are not held back by it.
    Advance(400ms);
    Counter().count = 2;
    engine_.SendApplicationQuit();
    EXPECT_EQ(StoredCounter(), 2) << "the quit a moment after the pause lost the change";
    EXPECT_EQ(Stores().CommitCount(), commits + 2);

    engine_.SendApplicationFocus(false);  // nothing changed since the quit's pass
    // The third hook did run a pass, but with the count still 2 there was nothing to commit.
    EXPECT_EQ(Counter().saves, 3);
    EXPECT_EQ(Stores().CommitCount(), commits + 2) << "an unchanged pass reached the disk";
}

TEST_F(ModelsTest, APassRunsOnlyWhenMoreThanOneSecondHasPassed) {
    struct Case {
        std::chrono::milliseconds gap;
        int saves;
    };
    Models::Configure(CounterConfig());
    Models& registry = MakeRegistry();
    int expected = 0;
    // After the first pass the gaps add up to 999, 1000 and 1001 ms, and only the last saves, so
    // exactly one second is not enough. A refused call does not restart the interval, or 1001
    // would not be reached.
    for (Case c : {Case{0ms, 1}, Case{999ms, 0}, Case{1ms, 0}, Case{1ms, 1}, Case{5000ms, 1}}) {
        Advance(c.gap);
        registry.Save();
        expected += c.saves;
        EXPECT_EQ(Counter().saves, expected) << "after a further " << c.gap.count() << " ms";
    }
}

struct Trigger {
    // Also used as the suffix of the generated test name, where GoogleTest accepts only letters,
    // digits and underscores.
    const char* name;
    std::function<void(engine::Engine&, Models&)> fire;
    bool saves;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Trigger& c, std::ostream* os) {
    *os << c.name;
}

class SaveTriggerTest : public ModelsTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(SaveTriggerTest, SavesExactlyOnTheirTriggers) {
    Models::Configure(CounterConfig());
    Models& registry = MakeRegistry();
    // Changed from the loaded value, so that a pass has something to write.
    Counter().count = 42;
    const auto commits = Stores().CommitCount();

    GetParam().fire(engine_, registry);
    // Lets a pending destruction finish. In the destroy case the registry is gone after this, so
    // the checks below read only the stores and the parameter.
    engine_.Step(testing::kFrame);

    const bool saved = GetParam().saves;
    EXPECT_EQ(StoredCounter(), saved ? 42 : -1);
    // The count catches a second commit, which the stored value alone would not show.
    EXPECT_EQ(Stores().CommitCount(), commits + (saved ? 1 : 0));
}

// Resume and focus gained use the same hooks as pause and focus lost with the flag reversed, so
// they show that the flag decides.
INSTANTIATE_TEST_SUITE_P(
    Models, SaveTriggerTest,
    ::testing::Values(
        Trigger{"pause", [](engine::Engine& e, Models&) { e.SendApplicationPause(true); }, true},
        Trigger{"resume", [](engine::Engine& e, Models&) { e.SendApplicationPause(false); }, false},
        Trigger{"focus_lost", [](engine::Engine& e, Models&) { e.SendApplicationFocus(false); },
                true},
        Trigger{"focus_gained", [](engine::Engine& e, Models&) { e.SendApplicationFocus(true); },
                false},
        Trigger{"quit", [](engine::Engine& e, Models&) { e.SendApplicationQuit(); }, true},
        Trigger{"disable", [](engine::Engine&, Models& m) { m.SetEnabled(false); }, true},
        // Disable and destroy both arrive on destruction: still one pass.
        Trigger{"destroy", [](engine::Engine& e, Models& m) { e.Destroy(&m.Object()); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelsTest, ASaveThatFailsRollsThePassBackAndTheNextTriggerRetriesIt) {
    ModelRegistryConfig config = CounterConfig();
    // Added after CounterModel, so the counter has already been written in the pass when this one
    // throws. Only a rollback can remove it again.
    config.savables.push_back([] { return std::make_unique<FlakyModel>(); });
    Models::Configure(std::move(config));
    MakeRegistry();
    Models::GetModel<FlakyModel>().fail = true;
    const auto commits = Stores().CommitCount();

    // The exception does not leave the hook; the failed pass shows only in the stores.
    engine_.SendApplicationPause(true);
    EXPECT_FALSE(Stores().Save().KeyExists("COUNTER")) << "the model saved before the failure";
    EXPECT_EQ(Stores().CommitCount(), commits);

    Models::GetModel<FlakyModel>().fail = false;
    engine_.SendApplicationFocus(false);  // within the second: the failed pass did not count
    // 0 is the counter's own value, now really stored; an absent key would read -1.
    EXPECT_EQ(StoredCounter(), 0);
    EXPECT_EQ(Stores().Save().Load("FLAKY", -1), 3);
}

TEST_F(ModelsTest, GetModelBeforeTheRegistryExistsReturnsALoadedModel) {
    Stores().Save().Save("COUNTER", 7);
    Models::Configure(CounterConfig());

    // GetModel in Awake finds no registry, so one is created and loaded on the spot, in time for
    // the stored 7 to be seen.
    auto* reader = engine_.CreateObject("Stage")->AddComponent<EarlyReader>();
    ASSERT_NE(reader->seen, nullptr);
    EXPECT_TRUE(reader->seenLoaded);
    EXPECT_EQ(reader->seenCount, 7);

    // The scene's own registry arrives afterwards: it is the duplicate and goes, without
    // writing its fresh, unloaded models over the player's data.
    reader->seen->count = 9;
    Models& late = MakeRegistry();
    // Kept only to compare addresses, because the duplicate may be gone after the next frame.
    engine::GameObject* lateObject = &late.Object();
    engine_.Step(testing::kFrame);
    EXPECT_EQ(engine_.FindByPath("Models"), &Models::Instance()->Object());
    EXPECT_NE(&Models::Instance()->Object(), lateObject);
    // Still 7: neither the duplicate's fresh 0 nor the pending 9 was written when the duplicate
    // went.
    EXPECT_EQ(StoredCounter(), 7);
    EXPECT_EQ(&Counter(), reader->seen);

    // The surviving registry still answers the hooks and writes the 9.
    engine_.SendApplicationPause(true);
    EXPECT_EQ(StoredCounter(), 9);
}

TEST_F(ModelsTest, LookupIsByExactClassAndStable) {
    ModelRegistryConfig config = CounterConfig();
    auto settings = std::make_shared<Settings>();
    config.scriptables.push_back(settings);
    config.unsavables.push_back([] { return std::make_unique<PlainState>(); });
    Models::Configure(std::move(config));
    MakeRegistry();

    EXPECT_EQ(&Counter(), &Counter());
    // The registry holds the shared asset itself and not a copy, so the addresses match.
    EXPECT_EQ(&Models::GetModel<Settings>(), settings.get());
    EXPECT_TRUE(Models::HasModel<PlainState>());
    EXPECT_FALSE(Models::HasModel<FlakyModel>());
    EXPECT_THROW(Models::GetModel<FlakyModel>(), std::logic_error);
    // A base class is not the registered class.
    EXPECT_THROW(Models::GetModel<SavableModel>(), std::logic_error);
}

TEST_F(ModelsTest, ASavableListedTwiceIsRegisteredOnceAndOnlyThatOneIsSaved) {
    Journal journal;
    auto asset = std::make_shared<JournalAsset>(&journal, "asset");
    ModelRegistryConfig config;
    config.savables.push_back([&] { return std::make_unique<JournalAsset>(&journal, "code"); });
    config.scriptableSavables.push_back(asset);
    Models::Configure(std::move(config));
    MakeRegistry();

    JournalAsset& registered = Models::GetModel<JournalAsset>();
    EXPECT_NE(&registered, asset.get()) << "the code-made instance wins";
    // Both instances save under one key, and a pass that also saved the unregistered asset could
    // leave its 1 there.
    registered.value = 5;
    asset->value = 1;
    engine_.SendApplicationPause(true);
    EXPECT_EQ(Stores().Save().Load("DUAL", -1), 5) << "a stale copy overwrote the registered model";
}

TEST_F(ModelsTest, LoadsCodeMadeThenAuthoredModelsInListOrderWhenFilled) {
    Journal journal;
    ModelRegistryConfig config;
    config.savables.push_back([&] { return std::make_unique<JournalAsset>(&journal, "code"); });
    config.savables.push_back([&] { return std::make_unique<SecondAsset>(&journal, "code2"); });
    // Same classes as above: not registered, yet loaded as listed.
    config.scriptableSavables.push_back(std::make_shared<SecondAsset>(&journal, "asset2"));
    // LoadFirst is false here, so filling the registry does not load it and the journal has no
    // "late".
    config.scriptableSavables.push_back(std::make_shared<JournalAsset>(&journal, "late", false));
    Models::Configure(std::move(config));

    MakeRegistry();
    EXPECT_EQ(journal, (Journal{"code", "code2", "asset2"}));
}

TEST_F(ModelsTest, AClassListedTwiceAmongUnsavablesIsAConfigurationError) {
    ModelRegistryConfig config;
    config.unsavables.push_back([] { return std::make_unique<PlainState>(); });
    config.unsavables.push_back([] { return std::make_unique<PlainState>(); });
    Models::Configure(std::move(config));

    // Unlike a savable listed twice, which is tolerated, this stops the registry from being
    // filled. The later GetModel throws as well and does not pick one of the two.
    EXPECT_THROW(MakeRegistry(), std::logic_error);
    EXPECT_THROW(Models::GetModel<PlainState>(), std::logic_error);
}

}  // namespace
}  // namespace qb
