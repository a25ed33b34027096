/*
 * Checks the type-keyed service locator and the set-up object that fills it. The test services
 * write one line to a shared journal when initialised, and that line shows both their order and
 * whether they could be resolved yet. The locator is static, and its contents belong to the run
 * context of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/Locator.h"
#include "core/LocatorSetUpDefault.h"
#include "core/ScriptableServiceBase.h"

namespace qb {
namespace {

using testing::CoreTest;
using Journal = std::vector<std::string>;

class IGreeter {
public:
    // Besides correct deletion through the interface, this makes the type polymorphic, which the
    // dynamic_cast in the first test needs.
    virtual ~IGreeter() = default;
};
class Greeter : public IGreeter {};

// Notes its initialisation and whether it was already findable at that moment.
template <class Self>
class JournalService : public ScriptableServiceBase {
public:
    explicit JournalService(Journal* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Initialize() override {
        // Self is the derived class, so the lookup uses the type under which the set-up registers
        // the service.
        journal_->push_back(name_ + (Locator::Resolve<Self>() ? ":registered" : ":fresh"));
    }

private:
    // Borrowed from the test, which must keep the journal alive until the last Initialize.
    Journal* journal_;
    std::string name_;
};
class AdService : public JournalService<AdService> {
    using JournalService::JournalService;
};
class RemoteInit : public JournalService<RemoteInit> {
    using JournalService::JournalService;
};

using LocatorTest = CoreTest;

TEST_F(LocatorTest, InstancesTypeMappingsAndMissingTypes) {
    EXPECT_EQ(Locator::Resolve<IGreeter>(), nullptr);

    Locator::Register<IGreeter, Greeter>();
    auto a = Locator::Resolve<IGreeter>();
    // The first object is still held here, so different pointers really mean two objects and not
    // one address used twice.
    auto b = Locator::Resolve<IGreeter>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "a type mapping makes a fresh object on every call";
    EXPECT_NE(dynamic_cast<Greeter*>(a.get()), nullptr);

    auto shared = std::make_shared<Greeter>();
    Locator::Register<IGreeter>(shared);
    EXPECT_EQ(Locator::Resolve<IGreeter>(), shared) << "an instance comes before a mapping";
    auto replacement = std::make_shared<Greeter>();
    Locator::Register<IGreeter>(replacement);
    EXPECT_EQ(Locator::Resolve<IGreeter>(), replacement);
    EXPECT_EQ(Locator::Resolve<Greeter>(), nullptr) << "registered as the interface only";
}

TEST_F(LocatorTest, DefaultSetUpInitialisesAdThenRemoteServiceEachBeforeRegistering) {
    Journal journal;
    LocatorSetUpDefault setUp;
    auto ad = std::make_shared<AdService>(&journal, "ad");
    // Set before the ad service on purpose: the order in the journal comes from Initialize, not
    // from the order of the setters.
    setUp.SetFirebaseInit(std::make_shared<RemoteInit>(&journal, "remote"));
    setUp.SetAd(ad);

    setUp.Initialize();
    // The second call does nothing, so the journal still has two entries.
    setUp.Initialize();
    EXPECT_TRUE(setUp.IsInited());
    EXPECT_EQ(journal, (Journal{"ad:fresh", "remote:fresh"}));
    EXPECT_EQ(Locator::Resolve<AdService>(), ad);
    EXPECT_NE(Locator::Resolve<RemoteInit>(), nullptr);

    // OnEnable clears the initialised state, and the next Initialize runs both services again: 2 +
    // 2 = 4 entries.
    setUp.OnEnable();  // a new run registers again
    setUp.Initialize();
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(LocatorTest, AnEmptySlotLeavesOnlyThatServiceUnregistered) {
    Journal journal;
    LocatorSetUpDefault setUp;
    setUp.SetFirebaseInit(std::make_shared<RemoteInit>(&journal, "remote"));
    setUp.Initialize();
    EXPECT_EQ(Locator::Resolve<AdService>(), nullptr);
    EXPECT_NE(Locator::Resolve<RemoteInit>(), nullptr);
    EXPECT_TRUE(setUp.IsInited());
}

}  // namespace
}  // namespace qb
