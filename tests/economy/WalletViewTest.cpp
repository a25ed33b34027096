/*
 * Checks that on-screen labels follow two wallet models, one holding whole numbers and one holding
 * doubles. Each test credits or spends through a wallet and reads back the text of the label
 * sharing the view's object, so the path under test runs from wallet change to handler to text.
 * The fixture registers both wallets before a view is made, because a view given no wallet finds
 * its own in that registry. Pops and counts then override the text for a while, and disabling,
 * destroying or leaving out parts covers the edges of a view's life.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "EconomyFixture.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "economy/WalletViewDouble.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"

namespace qb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The two wallets in the test's registry, and labels made the way screens make them: a text
// with the view beside it on one object.
class WalletViewTest : public testing::EconomyTest {
protected:
    // Members are initialised before a constructor body runs, so both wallets exist here although
    // they are declared further down. The config receives copies of the shared pointers, which
    // lets the tests change the same wallets that the views resolve.
    WalletViewTest() {
        ModelRegistryConfig config;
        config.scriptableSavables = {wallet_, coins_};
        Models::Configure(std::move(config));
    }

    // The text and the optional animator go on before the view, so they are already there whenever
    // the view looks for them. One frame is stepped before returning, and callers rely on the
    // label showing its balance by then.
    template <class View, class... Args>
    View* MakeLabel(const char* name, bool withAnimator, Args... args) {
        engine::GameObject* object = engine_.CreateObject(name);
        object->AddComponent<engine::Text>();
        if (withAnimator)
            object->AddComponent<engine::Animator>();
        View* view = object->AddComponent<View>(args...);
        engine_.Step(kFrame);
        return view;
    }
    // Returns a reference to the live text, so each call sees the present value. The object must
    // carry a Text, since the lookup is dereferenced unchecked.
    static const std::string& Shown(const engine::Component* view) {
        return view->Object().GetComponent<engine::Text>()->text;
    }

    std::shared_ptr<ModelWallet> wallet_ = std::make_shared<ModelWallet>();
    std::shared_ptr<ModelWalletDouble> coins_ = std::make_shared<ModelWalletDouble>();
};

TEST_F(WalletViewTest, ShowsItsBalanceAndFollowsOnlyItsOwnKind) {
    wallet_->Add(CurrencyKind::MergeCash, 1500);
    wallet_->Add(CurrencyKind::MergeGiftTicket, 3);
    auto* cash = MakeLabel<WalletView>("cashText", false, CurrencyKind::MergeCash);
    auto* tickets = MakeLabel<WalletView>("ticketText", false, CurrencyKind::MergeGiftTicket);
    EXPECT_EQ(cash->Wallet(), wallet_.get()) << "resolved from the registry";
    EXPECT_EQ(Shown(cash), "1.5K");
    EXPECT_EQ(Shown(tickets), "3");

    wallet_->Add(CurrencyKind::MergeGiftTicket, 2);
    EXPECT_EQ(Shown(cash), "1.5K") << "another kind's change is ignored";
    EXPECT_EQ(Shown(tickets), "5");
    // 1500 - 600 leaves 900, which is under a thousand and so loses the K form. No frame is
    // stepped between the spend and the check.
    ASSERT_TRUE(wallet_->TryUse(CurrencyKind::MergeCash, 600));
    EXPECT_EQ(Shown(cash), "900") << "shown inside the change, before the next frame";

    // A disabled view keeps its last value and catches up when enabled again.
    cash->Object().SetActive(false);
    wallet_->Add(CurrencyKind::MergeCash, 100);
    EXPECT_EQ(Shown(cash), "900");
    cash->Object().SetActive(true);
    // 900 + 100 is exactly 1000, the point where the short form is already in use.
    EXPECT_EQ(Shown(cash), "1.0K");
}

TEST_F(WalletViewTest, TheDoubleViewRoundsDownWhilePopShowsTheTweenValue) {
    coins_->Add(CurrencyKindDouble::MergeCoin, 12.9);
    auto* view = MakeLabel<WalletViewDouble>("coinText", true, CurrencyKindDouble::MergeCoin);
    EXPECT_EQ(Shown(view), "12");
    // The same 12.9 gives two texts: a balance is cut to 12, while a popped value goes to the
    // nearest whole number, 13.
    view->PopValue(12.9);
    EXPECT_EQ(Shown(view), "13");
    const auto* anim = view->Object().GetComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->LastTriggers().back(), "pop");
    EXPECT_EQ(anim->CurrentState(), "pop");
    // 12.9 + 987 = 999.9, and the label must not claim a coin the player lacks.
    coins_->Add(CurrencyKindDouble::MergeCoin, 987);
    EXPECT_EQ(Shown(view), "999") << "999.9 rounds down before it could round up to 1000";
}

TEST_F(WalletViewTest, ACountHoldsTheOldBalanceAndTicksUntilItsLastEnd) {
    wallet_->Add(CurrencyKind::MergeCash, 100);
    auto* cash = MakeLabel<WalletView>("cashText", true, CurrencyKind::MergeCash);
    // A reward credited at once, counted up as it lands.
    wallet_->Add(CurrencyKind::MergeCash, 50);
    cash->BeginCount(100);
    EXPECT_EQ(Shown(cash), "100");
    wallet_->Add(CurrencyKind::MergeCash, 50);
    EXPECT_EQ(Shown(cash), "100") << "the wallet's changes wait for the count";
    cash->PopValue(125);
    EXPECT_EQ(Shown(cash), "125");
    // A second flight overlapping the first: the balance shows only after both ended.
    cash->BeginCount(125);
    cash->EndCount();
    EXPECT_TRUE(cash->IsCounting());
    EXPECT_EQ(Shown(cash), "125");
    cash->EndCount();
    EXPECT_FALSE(cash->IsCounting());
    // 100 + 50 + 50: both credits made around the count appear together once the second end
    // matches the second begin.
    EXPECT_EQ(Shown(cash), "200");
    cash->EndCount();  // an extra end changes nothing
    wallet_->Add(CurrencyKind::MergeCash, 1);
    EXPECT_EQ(Shown(cash), "201") << "following the wallet again";

    // A count that never ends (its flight went with the screen) is dropped on the next enable.
    cash->BeginCount(0);
    cash->Object().SetActive(false);
    cash->Object().SetActive(true);
    EXPECT_FALSE(cash->IsCounting());
    EXPECT_EQ(Shown(cash), "201");
    wallet_->Add(CurrencyKind::MergeCash, 1);
    EXPECT_EQ(Shown(cash), "202");
}

TEST_F(WalletViewTest, AMissingAnimatorIsOptionalForWholeNumbersOnly) {
    auto* cash = MakeLabel<WalletView>("cashText", false, CurrencyKind::MergeCash);
    auto* coins = MakeLabel<WalletViewDouble>("coinText", false, CurrencyKindDouble::MergeCoin);
    // Three pops give a repeated warning the chance to show up in the log count below.
    for (int i = 0; i < 3; ++i) {
        cash->PopValue(41.6);
        coins->PopValue(41.6);
    }
    EXPECT_EQ(Shown(cash), "42");
    EXPECT_EQ(Shown(coins), "42");
    EXPECT_FALSE(Logged("WalletView: no animator"));
    EXPECT_EQ(LoggedCount("WalletViewDouble: no animator"), 1u) << "said once, not per pop";
}

TEST_F(WalletViewTest, AGivenWalletWinsAndAViewGoneLeavesNoHandlerBehind) {
    // This wallet is a local and the view keeps its address, so the label has to be destroyed
    // before the body ends.
    ModelWallet own;
    own.Add(CurrencyKind::MergeCash, 7);
    auto* view =
        MakeLabel<WalletView>("cashText", false, CurrencyKind::MergeCash, nullptr, nullptr, &own);
    EXPECT_EQ(view->Wallet(), &own);
    EXPECT_EQ(Shown(view), "7");
    EXPECT_EQ(own.OnValueChanged.Count(), 1u);
    EXPECT_EQ(wallet_->OnValueChanged.Count(), 0u);

    engine_.Destroy(&view->Object());
    engine_.Step(kFrame);
    // Read after a step, so the handler need not be removed inside Destroy itself. The view
    // pointer must not be used from here on.
    EXPECT_EQ(own.OnValueChanged.Count(), 0u);
    own.Add(CurrencyKind::MergeCash, 1);  // nothing left to reach the gone label
    EXPECT_EQ(own.GetCount(CurrencyKind::MergeCash), 8);
}

TEST_F(WalletViewTest, AViewWithoutAWalletOrALabelSaysSoOnceAndCarriesOn) {
    Models::Configure({});  // a registry without the wallets
    // Built by hand because MakeLabel would add the Text that has to be absent here.
    engine::GameObject* bare = engine_.CreateObject("bare");
    auto* view = bare->AddComponent<WalletView>(CurrencyKind::MergeCash);
    engine_.Step(kFrame);
    view->PopValue(5);
    view->Object().SetActive(false);
    view->Object().SetActive(true);
    // The pop and the disable and enable cycle each pass through the view again, yet each message
    // may appear once in total.
    EXPECT_EQ(LoggedCount("WalletView: no wallet model is registered; MergeCash"), 1u);
    EXPECT_EQ(LoggedCount("WalletView: no label to show MergeCash"), 1u);
}

}  // namespace
}  // namespace qb
