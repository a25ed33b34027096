/*
 * Runs RemoteConfigDataStore against whole documents, from the configured source to the typed
 * values. A test with a source sets it on the service, creates the store component and steps
 * frames, and then reads values, log, analytics and preferences. The source is set before the
 * store exists, since the store starts its fetch without being asked. Tests that use several
 * stores in turn destroy each one and step a frame before making the next, because a second live
 * store destroys itself.
 */
#include "LoopbackHttpServer.h"
#include "RemoteConfigFixture.h"
#include "config/RemoteConfigDataStore.h"

using qb::RemoteConfigDataStore;

class RemoteStore : public RemoteConfigFixture {
protected:
    RemoteConfigDataStore* CreateStore() {
        return engine_->CreateObject("RemoteConfigDataStore")
            ->AddComponent<RemoteConfigDataStore>();
    }
    // The first-open event takes its name from the document, so it cannot be picked out by a fixed
    // name. Everything except ad_impression is counted instead, which makes a result of 0 rule out
    // an event under any other name.
    std::size_t FirstOpenEvents() {
        std::size_t n = 0;
        for (const auto& e : services_->Analytics().Recent())
            if (e.name != "ad_impression")
                ++n;
        return n;
    }
};

TEST_F(RemoteStore, DefaultsAreDeclaredInOrder) {
    auto* store = CreateStore();
    const auto& values = store->Values();
    // An ASSERT, so that a shorter list ends the test before index 34 is read.
    ASSERT_EQ(values.size(), 36u);
    EXPECT_EQ(values.front()->name, "FirstOpenEventName");
    EXPECT_EQ(values[5]->name, "StageIdList");
    EXPECT_EQ(values[34]->name, "hasMiniStory");
    EXPECT_EQ(values.back()->name, "MiniStoryProgressFillCnt");
    const auto& ids = store->StageIdList.Value;
    ASSERT_EQ(ids.size(), 200u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids[3], 47);
    EXPECT_EQ(ids[82], 107);
    EXPECT_EQ(ids.back(), 33);
    // Sorting a copy leaves the store's order alone. With exactly 200 entries, sorted[i] == i + 1
    // throughout means that no id is missing or repeated.
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(sorted[i], i + 1) << "a permutation of 1..200";
    EXPECT_EQ(store->InterstitialIntervalList.defaultValue, "0:20");
    EXPECT_EQ(store->ConversionPlayTimes.defaultValue, "5,10,15,20,30,40");
    EXPECT_EQ(RemoteConfigDataStore::Instance(), store);
}

TEST_F(RemoteStore, NoSourceKeepsEveryDefaultAndSendsNoFirstOpenEvent) {
    auto* store = CreateStore();
    RunFrames(60);
    EXPECT_FALSE(store->IsAlreadyFetched());
    EXPECT_EQ(store->InterstitialFirstShow.Value, 4);
    EXPECT_EQ(FirstOpenEvents(), 0u);
    // This key marks the event as sent. It must stay absent here, or a later start that does have
    // a source would find the event already marked.
    EXPECT_FALSE(stores_->Prefs().HasKey("FirstOpenEventName"));
}

TEST_F(RemoteStore, FetchWaitsTwoTenthsOfASecondThenApplies) {
    Service().SetSource(
        WriteDocument(R"({"InterstitialFirstShow": 7, "HintAnimationDelay": 1.5})"));
    auto* store = CreateStore();
    int fetchedSignals = 0;
    store->OnFetched.Connect([&] { ++fetchedSignals; });
    // One frame is about 0.017 s, well short of the 0.2 s delay. Waiting for the workers
    // afterwards means that a fetch started too early would have finished and changed the status.
    engine_->Step(1.0f / 60.0f);
    Service().WaitForWorkers();
    EXPECT_EQ(Service().LastFetchStatus(), platform::RemoteConfigService::FetchStatus::NoFetchYet);
    ASSERT_TRUE(RunUntil([&] { return fetchedSignals > 0; }));
    EXPECT_TRUE(store->IsAlreadyFetched());
    EXPECT_EQ(store->InterstitialFirstShow.Value, 7);
    EXPECT_FLOAT_EQ(store->HintAnimationDelay.Value, 1.5f);
    EXPECT_EQ(store->RoomCost.Value, 100) << "keys the document lacks read their defaults";
    EXPECT_EQ(fetchedSignals, 1);
}

TEST_F(RemoteStore, ReadingsOfTheDocument) {
    Service().SetSource(WriteDocument(R"({
        "RoomCost": "7.9", "RoomCostUp": "\u22127.9", "PushTimeDecreasing": -7.9,
        "ConversionPlayTimes": "5;x;10", "PaintMiniGameLevels": "x",
        "InterstitialIntervalList": "abc:40", "GetPenWithAd": true, "OurNewAppName": "Other"})"));
    auto* store = CreateStore();
    ASSERT_TRUE(RunUntil([&] { return store->IsAlreadyFetched(); }));
    // Fractions are cut toward zero, not rounded or floored: 7.9 gives 7, and -7.9 gives -7 rather
    // than -8, whether it came as text or as a number.
    EXPECT_EQ(store->RoomCost.Value, 7);
    EXPECT_EQ(store->RoomCostUp.Value, -7);
    EXPECT_EQ(store->PushTimeDecreasing.Value, -7);
    // Semicolons separate entries too, and the unreadable x is dropped. When no entry can be read,
    // as in PaintMiniGameLevels, the list does not become empty.
    EXPECT_EQ(store->ConversionPlayTimes.Value, (std::vector<int>{5, 10}));
    EXPECT_EQ(store->PaintMiniGameLevels.Value, (std::vector<int>{5, 15, 25, 35, 45}));
    ASSERT_EQ(store->InterstitialIntervalList.Value.Datas.size(), 1u);
    // The unreadable part before the colon reads as 0, and the pair is kept with its 40.
    EXPECT_EQ(store->InterstitialIntervalList.Value.Datas[0], (qb::InterstitialTimeData{0, 40}));
    EXPECT_TRUE(store->GetPenWithAd.Value);
    EXPECT_EQ(store->OurNewAppName.Value, "Other");
}

TEST_F(RemoteStore, ABadValueIsLoggedAndTheOthersStillApply) {
    Service().SetSource(WriteDocument(
        R"({"InterstitialFirstShow": "abc", "SkinProgressCount": 0, "StageIdList": "3,0,2",
            "IsGifAniBeforeActive": "maybe", "RoomCost": 250})"));
    auto* store = CreateStore();
    ASSERT_TRUE(RunUntil([&] { return store->IsAlreadyFetched(); }))
        << "an unreadable value does not stop the store counting as fetched";
    EXPECT_EQ(store->InterstitialFirstShow.Value, 4);
    EXPECT_EQ(store->SkinProgressCount.Value, 10) << "a divisor below 1 is refused";
    // One id below 1 refuses the whole list: "3,0,2" leaves the 200 defaults and does not become
    // {3, 2}.
    EXPECT_EQ(store->StageIdList.Value.size(), 200u) << "stage ids below 1 are refused";
    EXPECT_FALSE(store->IsGifAniBeforeActive.Value);
    EXPECT_EQ(store->RoomCost.Value, 250);
    EXPECT_TRUE(Logged("InterstitialFirstShow"));
    EXPECT_TRUE(Logged("SkinProgressCount"));
    EXPECT_TRUE(Logged("IsGifAniBeforeActive"));
}

// A list may arrive as text ("5,9,3") or as a JSON array; an array is read whole or refused,
// never split into a different list, and whatever is left out or refused is logged.
TEST_F(RemoteStore, ListsWrittenAsJsonArraysAreReadWholeOrRefused) {
    struct Case {
        const char* value;
        std::vector<int> expected;  // empty: the default list stays
        bool logged;
    };
    // Text and arrays treat a bad entry differently: "5,x,3" drops the x and gives {5, 3}, while
    // [5,"x",3] is refused whole. An array element must also be a whole number that fits an int,
    // so 9.5 is not cut to 9, and an empty array counts as refused.
    const Case cases[] = {
        {R"([5,9,3])", {5, 9, 3}, false},
        {R"([5,9])", {5, 9}, false},
        {R"("5,9,3")", {5, 9, 3}, false},
        {R"("5,x,3")", {5, 3}, true},
        {R"([5,"x",3])", {}, true},
        {R"([5,9.5])", {}, true},
        {R"([5,[9]])", {}, true},
        {R"([5,99999999999])", {}, true},
        {R"([])", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Without this, a refusal logged by an earlier case would satisfy Logged in a later one.
        ClearLog();
        // The value is pasted in unquoted, so the quotes inside a case decide whether it arrives
        // as text or as an array.
        Service().SetSource(WriteDocument(std::string(R"({"StageIdList": )") + c.value + "}"));
        auto* store = CreateStore();
        ASSERT_TRUE(RunUntil([&] { return store->IsAlreadyFetched(); }));
        if (c.expected.empty())
            EXPECT_EQ(store->StageIdList.Value, qb::RemoteConfigDataStore::DefaultStageIdList());
        else
            EXPECT_EQ(store->StageIdList.Value, c.expected);
        EXPECT_EQ(Logged("StageIdList"), c.logged);
        // The old store has to be gone before the next pass, or the new one would be the duplicate
        // that destroys itself.
        engine_->Destroy(&store->Object());
        engine_->Step(1.0f / 60.0f);
    }
}

TEST_F(RemoteStore, FirstOpenEventIsSentOncePerInstallation) {
    Service().SetSource(WriteDocument(R"({"FirstOpenEventName": "first_open_a"})"));
    auto* store = CreateStore();
    ASSERT_TRUE(RunUntil([&] { return store->IsAlreadyFetched(); }));
    auto events = services_->Analytics().Recent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "first_open_a");
    // The mark is stored under the setting's name, not under the event's, so a changed event name
    // cannot cause a second event.
    EXPECT_EQ(stores_->Prefs().GetInt("FirstOpenEventName", 0), 1);

    // A later start with another name sends nothing.
    engine_->Destroy(&store->Object());
    engine_->Step(1.0f / 60.0f);
    Service().SetSource(WriteDocument(R"({"FirstOpenEventName": "first_open_b"})"));
    auto* again = CreateStore();
    ASSERT_TRUE(RunUntil([&] { return again->IsAlreadyFetched(); }));
    EXPECT_EQ(services_->Analytics().Recent().size(), 1u);
}

TEST_F(RemoteStore, BadDocumentsAreFailedFetches) {
    // The first document is valid JSON but not an object, the second is malformed and the third is
    // empty.
    for (const char* doc : {"[1,2]", "{not json", ""}) {
        Service().SetSource(WriteDocument(doc));
        auto* store = CreateStore();
        // The fetched state is not expected here, so a fixed number of frames is run instead of
        // waiting for it.
        RunFrames(40);
        EXPECT_FALSE(store->IsAlreadyFetched()) << doc;
        EXPECT_EQ(Service().LastFetchStatus(), platform::RemoteConfigService::FetchStatus::Failure);
        engine_->Destroy(&store->Object());
        engine_->Step(1.0f / 60.0f);
    }
}

TEST_F(RemoteStore, FetchesOverHttpFromALoopbackServer) {
    // The server is a local of the test and has to stay in scope until the fetch has finished.
    LoopbackHttpServer server(R"({"InterstitialFirstShow": 9})");
    Service().SetSource(server.Url());
    auto* store = CreateStore();
    ASSERT_TRUE(RunUntil([&] { return store->IsAlreadyFetched(); }, 300));
    EXPECT_EQ(store->InterstitialFirstShow.Value, 9);
}

TEST_F(RemoteStore, UnreachableOrForeignSourcesFailCleanly) {
    // The first source is plain HTTP to a port with no listener; the other two use schemes other
    // than HTTP.
    for (std::string source :
         {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/x",
          std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/x")}) {
        Service().SetSource(source);
        auto* store = CreateStore();
        RunFrames(40);
        EXPECT_FALSE(store->IsAlreadyFetched()) << source;
        EXPECT_EQ(store->InterstitialFirstShow.Value, 4);
        engine_->Destroy(&store->Object());
        engine_->Step(1.0f / 60.0f);
    }
}

TEST_F(RemoteStore, ASecondStoreDestroysItself) {
    auto* first = CreateStore();
    engine::GameObject* second = engine_->CreateObject("Second");
    second->AddComponent<RemoteConfigDataStore>();
    // No frame is stepped in between: the duplicate's object is already marked as destroyed when
    // AddComponent returns, and Instance still points to the first store.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(RemoteConfigDataStore::Instance(), first);
}
