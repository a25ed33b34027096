/*
 * Checks the game event bus, the event record and the readers for parameter dictionaries. Send
 * asks the segment provider for an id, puts it in a record with the name and the dictionary, and
 * calls the listeners one after another before it returns. Listeners and provider are shared state
 * behind static functions, held per test by the fixture's run context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "CoreTestSupport.h"
#include "core/GameEvents.h"
#include "core/util/DictionaryUtils.h"

namespace qb {
namespace {

using testing::CoreTest;
using GameEventsTest = CoreTest;

TEST_F(GameEventsTest, ListenersRunInSubscriptionOrderBeforeSendReturns) {
    std::vector<std::string> heard;
    GameEvents::OnEvent().Connect([&](const GameEvent& e) { heard.push_back("a:" + e.Name); });
    // Only this connection is kept, because it is the one removed between the two sends. Taking
    // out the middle listener shows that a and c keep their order.
    const auto b =
        GameEvents::OnEvent().Connect([&](const GameEvent& e) { heard.push_back("b:" + e.Name); });
    GameEvents::OnEvent().Connect([&](const GameEvent& e) { heard.push_back("c:" + e.Name); });

    EXPECT_TRUE(GameEvents::Send("MERGE_GAME_OPEN"));
    GameEvents::OnEvent().Disconnect(b);
    GameEvents::Send("MERGE_GAME_LVUP");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:MERGE_GAME_OPEN", "b:MERGE_GAME_OPEN",
                                               "c:MERGE_GAME_OPEN", "a:MERGE_GAME_LVUP",
                                               "c:MERGE_GAME_LVUP"}));
}

TEST_F(GameEventsTest, AFailingListenerStopsLaterOnesAndTheFailureReachesTheRaiser) {
    std::vector<std::string> heard;
    GameEvents::OnEvent().Connect([&](const GameEvent&) { heard.push_back("first"); });
    // The exception travels out through Send to its caller: "first" has already been recorded by
    // then, and the third listener is not reached.
    GameEvents::OnEvent().Connect([](const GameEvent&) { throw std::runtime_error("boom"); });
    GameEvents::OnEvent().Connect([&](const GameEvent&) { heard.push_back("late"); });
    EXPECT_THROW(GameEvents::Send("X"), std::runtime_error);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(GameEventsTest, TheRecordCarriesTheCallersOwnDictionaryAndTheSegment) {
    GameEvents::SetSegmentIdProvider([] { return "whales"; });
    auto params = std::make_shared<GameParams>(GameParams{{"merge_level", 4}});
    GameEvent seen;
    // The size is taken inside the listener, before it writes "seen" into the dictionary. Read
    // after the send, the new dictionary would already hold one entry.
    std::size_t entriesOnArrival = 0;
    GameEvents::OnEvent().Connect([&](const GameEvent& e) {
        // Copying a record copies the pointer to the dictionary and not the entries, so the
        // pointers can be compared after Send has returned.
        seen = e;
        entriesOnArrival = e.SpecificGameParams->size();
        (*e.SpecificGameParams)["seen"] = true;
    });

    GameEvents::Send("MERGE_GAME_LVUP", params);
    EXPECT_EQ(seen.SegmentID, "whales");
    EXPECT_EQ(seen.SpecificGameParams, params) << "the caller's dictionary, not a copy";
    EXPECT_EQ(params->at("seen"), true);
    EXPECT_EQ(seen.Level + seen.MainLevel + seen.ID + seen.RewardedCoinAmount, 0);

    // An empty function removes the provider, and the segment then reads "undefined".
    GameEvents::SetSegmentIdProvider({});
    GameEvents::Send("MERGE_GAME_OPEN");
    EXPECT_EQ(seen.SegmentID, "undefined");
    EXPECT_NE(seen.SpecificGameParams, params);
    EXPECT_EQ(entriesOnArrival, 0u) << "no parameters: a new empty dictionary";
}

TEST_F(GameEventsTest, WithNobodyListeningNothingIsBuiltButTheSegmentIsStillRead) {
    int segmentReads = 0;
    GameEvents::SetSegmentIdProvider([&] {
        ++segmentReads;
        return std::string("s");
    });
    auto params = std::make_shared<GameParams>();
    // Send returns false when nobody listens, yet the provider is still called once, so any side
    // effect it has happens regardless.
    EXPECT_FALSE(GameEvents::Send("MERGE_GAME_OPEN", params));
    EXPECT_EQ(segmentReads, 1);
    // One owner left means that only this test's pointer holds the dictionary.
    EXPECT_EQ(params.use_count(), 1) << "a record kept a reference to the dictionary";
}

TEST(GameEventRecord, CloneHasTheSameFieldsAndADictionaryOfItsOwn) {
    // A new record already owns an empty dictionary, so it can be written to at once. The four
    // numbers differ so that fields swapped by Clone would show.
    GameEvent e;
    e.Name = "N";
    e.SegmentID = "S";
    e.MainLevel = 1;
    e.Level = 2;
    e.ID = 3;
    e.RewardedCoinAmount = 4;
    (*e.SpecificGameParams)["k"] = "v";
    // A plain copy would share the dictionary, and "extra" would then appear in e as well.
    GameEvent c = e.Clone();
    (*c.SpecificGameParams)["extra"] = 1;
    EXPECT_EQ(std::tie(c.Name, c.SegmentID, c.MainLevel, c.Level, c.ID, c.RewardedCoinAmount),
              std::tie(e.Name, e.SegmentID, e.MainLevel, e.Level, e.ID, e.RewardedCoinAmount));
    EXPECT_EQ(c.SpecificGameParams->at("k"), "v");
    EXPECT_EQ(e.SpecificGameParams->count("extra"), 0u);
}

TEST_F(GameEventsTest, DictionaryReadingsParseTheTextFormOrFallBack) {
    const GameParams p{{"b1", "TRUE"}, {"b2", false}, {"b3", "yes"}, {"i1", 42},  {"i2", "-7"},
                       {"i3", "7.9"},  {"f1", "2.5"}, {"f2", 3},     {"f3", "x"}, {"n", nullptr}};
    EXPECT_TRUE(DictionaryUtils::GetBool(p, "b1", false));
    EXPECT_FALSE(DictionaryUtils::GetBool(p, "b2", true));
    EXPECT_TRUE(DictionaryUtils::GetBool(p, "b3", true)) << "unparsable: the default";
    EXPECT_FALSE(DictionaryUtils::GetBool(p, "absent", false));
    EXPECT_EQ(DictionaryUtils::GetInt(p, "i1", 0), 42);
    EXPECT_EQ(DictionaryUtils::GetInt(p, "i2", 0), -7);
    // A fraction is not cut to an int here: "7.9" yields the default 5. A null value also counts
    // as unreadable and gives the default.
    EXPECT_EQ(DictionaryUtils::GetInt(p, "i3", 5), 5);
    EXPECT_EQ(DictionaryUtils::GetInt(p, "n", 6), 6);
    EXPECT_FLOAT_EQ(DictionaryUtils::GetFloat(p, "f1", 0), 2.5f);
    EXPECT_FLOAT_EQ(DictionaryUtils::GetFloat(p, "f2", 0), 3.0f);
    EXPECT_FLOAT_EQ(DictionaryUtils::GetFloat(p, "f3", 1.5f), 1.5f);
}

}  // namespace
}  // namespace qb
