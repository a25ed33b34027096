/*
 * Checks how remotely fetched values replace the merge constants and when the defaults stay. A
 * test hands the service a JSON document, Boot creates the data store, starts the fetch and runs
 * the config's Init, and frames are then run until the fetch has landed. ModelConfig raises its
 * own OnFetched each time it publishes values, which the fixture counts to tell the pass with
 * defaults from the pass with fetched values.
 */
#include "config/CloudMessagingInit.h"
#include "config/FirebaseInit.h"
#include "config/FirebaseRemoteConfigFetch.h"
#include "config/RemoteConfigDataStore.h"
#include "config/RemoteConfigFixture.h"
#include "merge/ModelConfig.h"
#include "merge/model/MergeGameConstant.h"

using namespace qb;

// The start-up chain: store fetch -> FirebaseInit -> keyed values -> ModelConfig -> constants.
class StartupChain : public RemoteConfigFixture {
protected:
    void SetUp() override {
        RemoteConfigFixture::SetUp();
        fetch_ = std::shared_ptr<FirebaseRemoteConfigFetch>(
            FirebaseRemoteConfigFetch::Load(engine_->Assets()));
        // The initializer and the config share this one fetch object, so the config sees the
        // result of the fetch that the initializer starts.
        init_ = std::make_unique<FirebaseInit>(std::vector<std::shared_ptr<FirebaseOnInitBase>>{
            fetch_, std::make_shared<CloudMessagingInit>()});
        config_ = std::make_unique<ModelConfig>(fetch_);
        configSignals_ = ModelConfig::OnFetched().Connect([this] { ++configFetched_; });
    }
    void TearDown() override {
        // OnFetched is a static signal and the handler captures this fixture, so it is
        // disconnected before anything is torn down. The base fixture, which owns the engine, goes
        // last.
        ModelConfig::OnFetched().Disconnect(configSignals_);
        config_.reset();
        init_.reset();
        fetch_.reset();
        RemoteConfigFixture::TearDown();
    }
    RemoteConfigDataStore* Boot() {
        auto* store =
            engine_->CreateObject("RemoteConfigDataStore")->AddComponent<RemoteConfigDataStore>();
        // Initialize only starts the fetch. Init right after it still finds the defaults, which is
        // why tests can check them between Boot and the first frames.
        init_->Initialize();
        config_->Init();
        return store;
    }

    std::shared_ptr<FirebaseRemoteConfigFetch> fetch_;
    std::unique_ptr<FirebaseInit> init_;
    std::unique_ptr<ModelConfig> config_;
    engine::Signal<>::Id configSignals_ = 0;
    int configFetched_ = 0;
};

TEST_F(StartupChain, DefaultsFirstThenFetchedValuesReachTheConstants) {
    Service().SetSource(WriteDocument(R"({"InterstitialFirstShow": 7, "MergeShowLv": 3,
        "MergeLvupCount": "2;4;6", "MergeGameEnable": false})"));
    auto* store = Boot();
    EXPECT_EQ(configFetched_, 1) << "raised at Init with the defaults";
    EXPECT_EQ(MergeGameConstant::MergeShowLv(), 10) << "the authored default";
    EXPECT_FALSE(MergeGameConstant::MergeBoxPatternList().empty());
    ASSERT_TRUE(RunUntil([&] { return FirebaseInit::IsInitialized(); }));
    EXPECT_EQ(store->InterstitialFirstShow.Value, 7);
    EXPECT_EQ(MergeGameConstant::MergeShowLv(), 3);
    EXPECT_EQ(MergeGameConstant::MergeLvupCount(), (std::vector<int>{2, 4, 6}));
    EXPECT_FALSE(MergeGameConstant::MergeGameEnable());
    // One notice came from Init and one from the fetch; a listener must therefore cope with being
    // called twice.
    EXPECT_EQ(configFetched_, 2) << "and again after the fetch";
    EXPECT_TRUE(init_->IsInited());
}

TEST_F(StartupChain, WithoutAFetchEverythingStaysOnDefaults) {
    Boot();
    RunFrames(60);
    EXPECT_FALSE(FirebaseInit::IsInitialized());
    EXPECT_FALSE(fetch_->IsAlreadyFetched);
    EXPECT_EQ(MergeGameConstant::MergeShowLv(), 10);
    EXPECT_EQ(configFetched_, 1);
}

TEST_F(StartupChain, UnusableValuesKeepTheConstantsTheyHad) {
    Service().SetSource(WriteDocument(R"({"MergeLvupCount": "0,3", "MergeBoxPattern": "{oops",
        "MergeShowLv": "abc", "MergeShowPopLv": 4})"));
    Boot();
    // Plain auto takes copies, so these keep the values from before the fetch even if the
    // constants change in place.
    auto patternsBefore = MergeGameConstant::MergeBoxPatternList();
    auto countsBefore = MergeGameConstant::MergeLvupCount();
    ASSERT_TRUE(RunUntil([&] { return FirebaseInit::IsInitialized(); }));
    EXPECT_EQ(MergeGameConstant::MergeBoxPatternList(), patternsBefore);
    EXPECT_EQ(MergeGameConstant::MergeLvupCount(), countsBefore);
    EXPECT_EQ(MergeGameConstant::MergeShowLv(), 10);
    // Values are judged one by one: the three unusable ones are skipped, while 4 from the same
    // document still lands.
    EXPECT_EQ(MergeGameConstant::MergeShowPopLv(), 4);
    EXPECT_TRUE(Logged("[ R Error ] MergeShowLv"));
    EXPECT_TRUE(Logged("MergeLvupCount"));
}

TEST_F(StartupChain, InitAfterTheFetchCopiesAppliedValuesWithoutSubscribing) {
    Service().SetSource(WriteDocument(R"({"MergeShowLv": 5})"));
    engine_->CreateObject("RemoteConfigDataStore")->AddComponent<RemoteConfigDataStore>();
    init_->Initialize();
    ASSERT_TRUE(RunUntil([&] { return fetch_->IsAlreadyFetched; }));
    // Counted just before Init, so listeners from elsewhere don't matter; an unchanged count shows
    // that Init added none once the fetch was done.
    std::size_t listeners = FirebaseRemoteConfigFetch::OnFetched().Count();
    config_->Init();
    EXPECT_EQ(MergeGameConstant::MergeShowLv(), 5);
    EXPECT_EQ(FirebaseRemoteConfigFetch::OnFetched().Count(), listeners);
}
