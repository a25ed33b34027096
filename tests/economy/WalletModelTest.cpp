/*
 * Exercises the three balance models directly, without the game: ModelWallet and ModelInventory
 * count in int, ModelWalletDouble in double. Each holds a balance and a used total per kind, takes
 * its start from the store or from keyed remote values, and writes both dictionaries on Save.
 * WalletEvents turns raised events into text lines, so tests can check their order as well as
 * their absence, and the log shows which bad input was reported. Keyed values and stored data are
 * put in place before the model that reads them; a second model over the same store plays the next
 * start of the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "config/RCValue.h"
#include "economy/ModelInventory.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"

namespace qb {
namespace {

using testing::EconomyTest;
using testing::WalletEvents;
using Lines = std::vector<std::string>;
using Balances = std::map<CurrencyKind, int>;
// The top of the int balances and used totals: sums beyond it stop here instead of wrapping.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

class WalletModel : public EconomyTest {
protected:
    // A wallet whose merge cash starts from "StartCash" and gift tickets from "StartTickets".
    void DeclareStartingBalances(int cash, int tickets) {
        // Names are declared with the prefix RC, while the models ask for them without it:
        // "RCStartCash" here is "StartCash" in the starting list.
        DeclareKeyedValues(R"([{"name": "RCStartCash", "type": "int", "default": )" +
                           std::to_string(cash) +
                           R"(}, {"name": "RCStartTickets", "type": "int", "default": )" +
                           std::to_string(tickets) + "}]");
    }
    static std::vector<ModelWallet::ItemKindCount> StartingList() {
        return {{CurrencyKind::MergeCash, "StartCash"},
                {CurrencyKind::MergeGiftTicket, "StartTickets"}};
    }
};

TEST_F(WalletModel, TryUseSpendsUpToExactlyTheBalanceAndNeverMore) {
    struct Case {
        int balance;  // credited first; 0 leaves the kind without an entry
        int need;
        bool result;
        int after;
        int used;
        Lines events;
    };
    // The edges are need equal to the balance, one above it, zero and negative. Needing 0 succeeds
    // and still raises both events, with the same balance before and after. A negative need fails
    // like an unaffordable one, so a spend can never work as a credit.
    const std::vector<Case> cases = {
        {10, 10, true, 0, 10, {"changed MergeCash 10 0", "success MergeCash 10"}},
        {10, 11, false, 10, 0, {"failure MergeCash 11"}},
        {10, 0, true, 10, 0, {"changed MergeCash 10 10", "success MergeCash 0"}},
        {10, -1, false, 10, 0, {"failure MergeCash -1"}},
        {0, 0, true, 0, 0, {"changed MergeCash 0 0", "success MergeCash 0"}},
        {0, 1, false, 0, 0, {"failure MergeCash 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("balance " + std::to_string(c.balance) + ", need " + std::to_string(c.need));
        // Nothing is saved in this test, so each case begins with an empty wallet although all
        // share one store.
        ModelWallet wallet;
        wallet.Add(CurrencyKind::MergeCash, c.balance);
        // Subscribed after the credit, so the credit's own change event stays out of the expected
        // lines.
        WalletEvents events(wallet);
        EXPECT_EQ(wallet.TryUse(CurrencyKind::MergeCash, c.need), c.result);
        EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeCash), c.after);
        EXPECT_EQ(wallet.GetUsedCount(CurrencyKind::MergeCash), c.used);
        // Comparing the whole list fixes the order too: the balance change is announced before the
        // success.
        EXPECT_EQ(events.Take(), c.events);
    }
}

TEST_F(WalletModel, LocksStopSpendingSilentlyAndAnnounceOnlyRealChanges) {
    ModelWallet wallet;
    wallet.Add(CurrencyKind::MergeCash, 50);
    WalletEvents events(wallet);

    wallet.Lock(CurrencyKind::MergeCash);
    wallet.Lock(CurrencyKind::MergeCash);
    EXPECT_EQ(events.Take(), Lines{"lock MergeCash 1"}) << "a second lock is no change";
    EXPECT_TRUE(wallet.IsLocked(CurrencyKind::MergeCash));
    EXPECT_FALSE(wallet.IsLocked(CurrencyKind::MergeGiftTicket));

    EXPECT_FALSE(wallet.CanUse(CurrencyKind::MergeCash, 10)) << "enough balance, but locked";
    EXPECT_FALSE(wallet.TryUse(CurrencyKind::MergeCash, 10));
    EXPECT_EQ(events.Take(), Lines{}) << "a locked kind refuses without an event";
    // Unlike TryUse, a reservation on a locked kind does raise its failure event.
    wallet.ReserveUse(CurrencyKind::MergeCash, 10);
    EXPECT_EQ(events.Take(), Lines{"reserve- MergeCash 10"});
    EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeCash), 50);
    EXPECT_EQ(wallet.GetUsedCount(CurrencyKind::MergeCash), 0);
    wallet.Add(CurrencyKind::MergeCash, 5);
    EXPECT_EQ(events.Take(), Lines{"changed MergeCash 50 55"}) << "credits pass a lock";

    wallet.Unlock(CurrencyKind::MergeCash);
    wallet.Unlock(CurrencyKind::MergeCash);
    // This kind was never locked, so unlocking it must not announce anything either.
    wallet.Unlock(CurrencyKind::MergeGiftTicket);
    EXPECT_EQ(events.Take(), Lines{"lock MergeCash 0"}) << "unlocking an unlocked kind is silent";
    // The balance is 50 + 5 = 55. Reserving all of it takes nothing away, which is why spending
    // the same 55 right after still succeeds.
    wallet.ReserveUse(CurrencyKind::MergeCash, 55);
    EXPECT_TRUE(wallet.TryUse(CurrencyKind::MergeCash, 55));
    EXPECT_EQ(events.Take(),
              (Lines{"reserve+ MergeCash 55", "changed MergeCash 55 0", "success MergeCash 55"}));
}

TEST_F(WalletModel, UsedTotalsGrowBySuccessfulSpendingOnly) {
    ModelInventory inventory;
    const auto other = static_cast<InventoryItemKind>(7);  // a kind a later build may add
    inventory.Add(InventoryItemKind::Hint, 100);
    inventory.Add(other, 4);
    EXPECT_TRUE(inventory.TryUse(InventoryItemKind::Hint, 30));
    EXPECT_FALSE(inventory.TryUse(InventoryItemKind::Hint, 200));
    EXPECT_FALSE(inventory.TryUse(InventoryItemKind::Hint, -3));
    // The credit comes between two spends to show that it does not touch the used total. The
    // balance runs 100 - 30 + 50 - 20 = 100, the used total 30 + 20 = 50, and the other kind's 4
    // brings the sum to 54.
    inventory.Add(InventoryItemKind::Hint, 50);
    EXPECT_TRUE(inventory.TryUse(InventoryItemKind::Hint, 20));
    EXPECT_TRUE(inventory.TryUse(other, 4));

    EXPECT_EQ(inventory.GetCount(InventoryItemKind::Hint), 100);
    EXPECT_EQ(inventory.GetUsedCount(InventoryItemKind::Hint), 50);
    EXPECT_EQ(inventory.GetUsedCount(other), 4);
    EXPECT_EQ(inventory.GetUsedTotalCount(), 54);
}

TEST_F(WalletModel, NonPositiveCreditsAreIgnoredWithoutATrace) {
    ModelWallet wallet;
    WalletEvents events(wallet);
    for (int credit : {0, -1, -1000})
        wallet.Add(CurrencyKind::MergeCash, credit);
    // Even a change event with equal values would count as a trace here.
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(wallet.Items().empty()) << "not even a zero entry";
    EXPECT_FALSE(Logged("ModelWallet")) << "a non-positive credit is no error";
}

TEST_F(WalletModel, AskingCreatesZeroEntriesThatAreSaved) {
    ModelWallet wallet;
    // A negative amount is turned down before the entry is looked up. The asks for 0 and 1 below
    // get past that point and leave a zero entry each, whether the answer is yes or no.
    EXPECT_FALSE(wallet.CanUse(CurrencyKind::MergeCash, -1));
    EXPECT_TRUE(wallet.Items().empty()) << "a negative ask creates nothing";
    EXPECT_TRUE(wallet.CanUse(CurrencyKind::MergeCash, 0)) << "nothing is affordable for free";
    EXPECT_FALSE(wallet.CanUse(CurrencyKind::MergeGiftTicket, 1));
    wallet.Save();
    const auto stored = Store().Load<Balances>(ModelWallet::SAVE_KEY, {});
    EXPECT_EQ(stored, (Balances{{CurrencyKind::MergeCash, 0}, {CurrencyKind::MergeGiftTicket, 0}}));
    // The used dictionary receives the same zero entries, so one question about a kind leaves its
    // mark in both saved dictionaries.
    EXPECT_EQ(Store().Load<Balances>(ModelWallet::SAVE_KEY_USED, {}), stored);
}

TEST_F(WalletModel, AFreshInstallStartsFromTheKeyedRemoteValues) {
    DeclareStartingBalances(5, 2);
    // A value applied after a fetch replaces its default as the start.
    FirebaseRemoteConfigFetch::GetRCValue<RCValueInt>("StartTickets")->AppliedValue = 9;
    // Built after the applied value is set. Cash has no applied value and starts from its default
    // 5, while the tickets start from 9 instead of 2.
    ModelWallet wallet(StartingList());
    EXPECT_EQ(wallet.Items(),
              (Balances{{CurrencyKind::MergeCash, 5}, {CurrencyKind::MergeGiftTicket, 9}}));
    // Starting balances fill only the balance side; nothing counts as spent yet.
    EXPECT_TRUE(wallet.UsedItemCounts().empty());
    EXPECT_EQ(wallet.GetCount(CurrencyKind::Coin), 0) << "a kind without a start has no entry";
    EXPECT_FALSE(Logged("ModelWallet"));
}

TEST_F(WalletModel, AStoredDictionaryReplacesTheDefaultsWhole) {
    DeclareStartingBalances(5, 2);
    // The stored data differs from the starting list both ways: it has a coin entry the list
    // lacks, and lacks the tickets the list has.
    Store().Save(ModelWallet::SAVE_KEY,
                 Balances{{CurrencyKind::MergeCash, 40}, {CurrencyKind::Coin, 3}});
    ModelWallet wallet(StartingList());
    EXPECT_EQ(wallet.Items(), (Balances{{CurrencyKind::Coin, 3}, {CurrencyKind::MergeCash, 40}}));
    EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeGiftTicket), 0)
        << "listed among the defaults, but missing from what the player has";

    // After the first save, changing the starting list changes nothing for this player.
    wallet.TryUse(CurrencyKind::MergeCash, 15);
    // Stores 40 - 15 = 25 cash with a used total of 15, the values the later wallet has to find.
    wallet.Save();
    DeclareStartingBalances(500, 200);
    // This list also gives Coin a start of 500, yet the stored 3 wins. Starting values are not
    // merged in kind by kind once a dictionary exists.
    ModelWallet later({{CurrencyKind::MergeCash, "StartCash"},
                       {CurrencyKind::MergeGiftTicket, "StartTickets"},
                       {CurrencyKind::Coin, "StartCash"}});
    EXPECT_EQ(later.Items(), (Balances{{CurrencyKind::Coin, 3}, {CurrencyKind::MergeCash, 25}}));
    EXPECT_EQ(later.GetUsedCount(CurrencyKind::MergeCash), 15);
}

TEST_F(WalletModel, EachModelSavesBothDictionariesUnderItsOwnKeys) {
    {
        // The writing models live in their own block, so the ones created after it can know the
        // amounts only from the store.
        ModelWallet wallet;
        wallet.Add(CurrencyKind::MergeGiftTicket, 3);
        wallet.TryUse(CurrencyKind::MergeGiftTicket, 1);
        wallet.Save();
        ModelWalletDouble coins;
        // These amounts are exact in a double, so the results below can be compared with plain
        // equality.
        coins.Add(CurrencyKindDouble::MergeCoin, 2.5e20);
        coins.TryUse(CurrencyKindDouble::MergeCoin, 0.5e20);
        coins.Save();
        ModelInventory inventory;
        inventory.Add(InventoryItemKind::Hint, 4);
        // Spending everything leaves a balance of 0 and a used total of 4, which tells the two
        // stored dictionaries apart.
        inventory.TryUse(InventoryItemKind::Hint, 4);
        inventory.Save();
    }
    for (const char* key :
         {"WALLET_STATE", "USED_WALLET_ITEM_STATE", "WALLET_DOUBLE_STATE",
          "USED_WALLET_DOUBLE_ITEM_STATE", "INVENTORY_STATE", "USED_INVENTORY_ITEM_STATE"})
        EXPECT_TRUE(Store().KeyExists(key)) << key;

    ModelWallet wallet;
    ModelWalletDouble coins;
    ModelInventory inventory;
    EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeGiftTicket), 2);
    EXPECT_EQ(wallet.GetUsedCount(CurrencyKind::MergeGiftTicket), 1);
    EXPECT_EQ(coins.GetCount(CurrencyKindDouble::MergeCoin), 2e20);
    EXPECT_EQ(coins.GetUsedCount(CurrencyKindDouble::MergeCoin), 0.5e20);
    EXPECT_EQ(inventory.GetCount(InventoryItemKind::Hint), 0);
    EXPECT_EQ(inventory.GetUsedTotalCount(), 4);
}

TEST_F(WalletModel, LoadsOnceAndNeverSavesOverWhatItHasNotRead) {
    Store().Save(ModelWallet::SAVE_KEY, Balances{{CurrencyKind::MergeCash, 40}});
    {
        ModelWallet unread;
        // Saving before loading has to write nothing. Otherwise the model's still empty dictionary
        // would replace the 40 the player has.
        unread.Save();  // e.g. a save pass reaching a model nothing asked for yet
    }
    EXPECT_EQ(Store().Load<Balances>(ModelWallet::SAVE_KEY, {}),
              (Balances{{CurrencyKind::MergeCash, 40}}));

    ModelWallet wallet;
    wallet.Load();
    wallet.Add(CurrencyKind::MergeCash, 2);
    // The addition was never saved, so reading the store again would put the balance back from 42
    // to 40.
    wallet.Load();
    EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeCash), 42) << "a second load reads nothing";
}

TEST_F(WalletModel, StartingValuesThatAreNoBalanceStartAtZeroAndSayWhy) {
    // The set mixes types on purpose: a lookup has to match the type as well as the name, so the
    // bool "Flag" is no starting value for an int wallet.
    DeclareKeyedValues(R"([
        {"name": "RCGood", "type": "int", "default": 7},
        {"name": "RCNegative", "type": "int", "default": -4},
        {"name": "RCFlag", "type": "bool", "default": true},
        {"name": "RCCoins", "type": "double", "default": 1.5}])");
    // "Good" would give a usable 7, but it stands second for MergeCash. The first entry decides
    // even though its own value is rejected.
    ModelWallet wallet({{CurrencyKind::MergeCash, "Negative"},
                        {CurrencyKind::MergeGiftTicket, "Flag"},
                        {CurrencyKind::Coin, "Missing"},
                        {CurrencyKind::MergeCash, "Good"}});
    // Rejected values still create entries, each at zero, so the kinds are known to the wallet and
    // would be saved.
    EXPECT_EQ(wallet.Items(), (Balances{{CurrencyKind::Coin, 0},
                                        {CurrencyKind::MergeCash, 0},
                                        {CurrencyKind::MergeGiftTicket, 0}}));
    EXPECT_TRUE(Logged("'Negative' (-4) is no starting balance of MergeCash"));
    EXPECT_TRUE(Logged("no keyed remote value 'Flag'")) << "a value of another type";
    EXPECT_TRUE(Logged("no keyed remote value 'Missing'"));
    EXPECT_TRUE(Logged("MergeCash is listed twice")) << "the first entry counts";

    auto* coins = FirebaseRemoteConfigFetch::GetRCValue<RCValueDouble>("Coins");
    ASSERT_NE(coins, nullptr);
    // The same keyed value is reused with a new applied number each round, and a new model is
    // needed each time to read it.
    for (double applied : {std::nan(""), std::numeric_limits<double>::infinity(), -3.0}) {
        coins->AppliedValue = applied;
        ModelWalletDouble wallet({{CurrencyKindDouble::MergeCoin, "Coins"}});
        EXPECT_EQ(wallet.GetCount(CurrencyKindDouble::MergeCoin), 0.0) << applied;
    }
    // The opening bracket after the name matches the message that quotes the value, so this counts
    // one report per rejected number.
    EXPECT_EQ(LoggedCount("'Coins' ("), 3u);
    coins->AppliedValue = 1.5;
    // A proper value on the same key is accepted, so the zeros above came from the numbers and not
    // from the lookup.
    EXPECT_EQ(ModelWalletDouble({{CurrencyKindDouble::MergeCoin, "Coins"}})
                  .GetCount(CurrencyKindDouble::MergeCoin),
              1.5);
}

TEST_F(WalletModel, StoredEntriesThatDoNotFitAreMendedOrLeftOutOneByOne) {
    // Each entry is judged alone. [12, "x"] is dropped and so does not make the later [12, 3.7] a
    // duplicate, which is kept as 3. [11, 8] loses to the earlier [11, 7]. Kind 99 has no name
    // here but fits the range, so it stays, while 5000000000 does not fit. 1e20 and 3000000000 are
    // cut to the largest int.
    Store().Save(ModelWallet::SAVE_KEY, nlohmann::json::parse(R"([
        [11, 7], [12, "x"], "junk", [99, 4], [12, 3.7], [11, 8], [5000000000, 1], [10, 1e20],
        [0, 3000000000]])"));
    ModelWallet wallet;
    EXPECT_EQ(wallet.Items(), (Balances{{CurrencyKind::Coin, kIntMax},
                                        {static_cast<CurrencyKind>(10), kIntMax},
                                        {CurrencyKind::MergeCash, 7},
                                        {CurrencyKind::MergeGiftTicket, 3},
                                        {static_cast<CurrencyKind>(99), 4}}));
    // The number in square brackets is the entry's position in the stored list, counted from zero.
    for (const char* why : {"[1] (MergeGiftTicket): \"x\" is not a number; left out",
                            "[2] (\"junk\") is not a [kind, amount] pair",
                            "[4] (MergeGiftTicket): 3.7 is not a whole number; kept as 3",
                            "[5]: MergeCash appears twice", "[6]: kind 5000000000 is out of range",
                            "[8] (Coin): 3000000000 is beyond the largest balance"})
        EXPECT_TRUE(Logged(why)) << why;

    // JSON has no way to write NaN, and the JSON library puts null in its place.
    Store().Save(ModelWalletDouble::SAVE_KEY, nlohmann::json::parse("[[10, null]]"));
    EXPECT_TRUE(ModelWalletDouble().Items().empty()) << "a NaN is stored as null";
    EXPECT_TRUE(Logged("(MergeCoin): null is not a number; left out"));

    // Something that is no dictionary at all counts as not stored.
    Store().Save(ModelInventory::SAVE_KEY, nlohmann::json{{"Hint", 3}});
    ModelInventory inventory({{InventoryItemKind::Hint, "Missing"}});
    // The zero entry shows that the starting list was used: its name has no keyed value, so Hint
    // starts at 0. A list that was read but empty would have left no entry.
    EXPECT_EQ(inventory.Items(), (std::map<InventoryItemKind, int>{{InventoryItemKind::Hint, 0}}));
    EXPECT_TRUE(Logged("the stored INVENTORY_STATE is not a list of [kind, amount] pairs"));
}

TEST_F(WalletModel, AnIntegerCreditThatWouldOverflowStopsAtTheLargestBalance) {
    ModelWallet wallet;
    // One below the limit, so the first credit of 5 is cut to a gain of 1 and the second one finds
    // the balance already full.
    wallet.Add(CurrencyKind::MergeCash, kIntMax - 1);
    WalletEvents events(wallet);
    wallet.Add(CurrencyKind::MergeCash, 5);
    wallet.Add(CurrencyKind::MergeCash, kIntMax);
    EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeCash), kIntMax);
    // A credit that gains nothing because the balance is full still raises a change event, and
    // both credits are logged.
    EXPECT_EQ(events.Take(), (Lines{"changed MergeCash 2147483646 2147483647",
                                    "changed MergeCash 2147483647 2147483647"}));
    EXPECT_EQ(LoggedCount("passes the largest balance"), 2u);

    // The used total saturates the same way.
    EXPECT_TRUE(wallet.TryUse(CurrencyKind::MergeCash, kIntMax));
    // The used total already stands at the largest int. Spending 10 more still succeeds and
    // empties the balance; only the total stays where it is.
    wallet.Add(CurrencyKind::MergeCash, 10);
    EXPECT_TRUE(wallet.TryUse(CurrencyKind::MergeCash, 10));
    EXPECT_EQ(wallet.GetUsedCount(CurrencyKind::MergeCash), kIntMax);
    EXPECT_EQ(wallet.GetCount(CurrencyKind::MergeCash), 0);
    EXPECT_TRUE(Logged("the total spent of MergeCash passes the largest amount"));
}

TEST_F(WalletModel, ADoubleBalanceNeverBecomesNaN) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    ModelWalletDouble coins;
    coins.Add(CurrencyKindDouble::MergeCoin, 12.5);
    WalletEvents events(coins);

    // Refused credits raise no event, but unlike a zero or negative credit to the int wallet they
    // are logged, negative infinity included.
    for (double credit : {nan, kInf, -kInf})
        coins.Add(CurrencyKindDouble::MergeCoin, credit);
    EXPECT_EQ(LoggedCount("is not an amount; refused"), 3u);
    for (double need : {nan, kInf}) {
        EXPECT_FALSE(coins.CanUse(CurrencyKindDouble::MergeCoin, need));
        EXPECT_FALSE(coins.TryUse(CurrencyKindDouble::MergeCoin, need));
    }
    // Two lines for four calls: CanUse answers without an event, and TryUse raises one failure for
    // each need.
    EXPECT_EQ(events.Take(), (Lines{"failure MergeCoin nan", "failure MergeCoin inf"}));
    EXPECT_EQ(coins.GetCount(CurrencyKindDouble::MergeCoin), 12.5);
    EXPECT_EQ(coins.GetUsedCount(CurrencyKindDouble::MergeCoin), 0.0);

    // Beyond the largest double the balance stays the largest finite one.
    coins.Add(CurrencyKindDouble::MergeCoin, kDoubleMax);
    // The first credit only reaches the limit, because 12.5 is far too small to change so large a
    // double. This second one would make the sum infinite and is what gets cut and logged.
    coins.Add(CurrencyKindDouble::MergeCoin, kDoubleMax);
    EXPECT_EQ(coins.GetCount(CurrencyKindDouble::MergeCoin), kDoubleMax);
    EXPECT_TRUE(Logged("passes the largest balance"));
    // An infinite balance would be shown as "Infinity", so the player's text is checked along with
    // the number.
    EXPECT_NE(WalletView::GetString(coins.GetCount(CurrencyKindDouble::MergeCoin)), "Infinity");
    EXPECT_TRUE(coins.TryUse(CurrencyKindDouble::MergeCoin, kDoubleMax));
    EXPECT_EQ(coins.GetCount(CurrencyKindDouble::MergeCoin), 0.0);
    // The balance is filled and spent a second time so that the used total would double past the
    // largest double. It has to stay at that value and remain finite.
    coins.Add(CurrencyKindDouble::MergeCoin, kDoubleMax);
    EXPECT_TRUE(coins.TryUse(CurrencyKindDouble::MergeCoin, kDoubleMax));
    EXPECT_EQ(coins.GetUsedCount(CurrencyKindDouble::MergeCoin), kDoubleMax);
    EXPECT_TRUE(std::isfinite(coins.GetUsedCount(CurrencyKindDouble::MergeCoin)));
}

}  // namespace
}  // namespace qb
