/*
 * Runs the popup that starts the coin boost and shows how long it has left. The three buttons
 * differ in how they are paid for, by an ad, a gift ticket or merge cash, and all meet in
 * Activate, which hands the duration to MergeGameBoostCoinManager. That manager owns the
 * countdown; the popup only mirrors it, by polling the time each frame and by switching its two
 * views on the start and finish events. The event subscription lasts from OnEnable to OnDisable.
 */
#include "merge/boosts/PopUpMargeGameBoostCoin.h"

#include "ads/AdInitBase.h"
#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/boosts/MergeGameBoostCoinManager.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergePowers.h"

namespace qb {
namespace {

ModelWallet* Wallet() {
    return Models::HasModel<ModelWallet>() ? &Models::GetModel<ModelWallet>() : nullptr;
}

}  // namespace

float PopUpMargeGameBoostCoin::GetTimer() const {
    return MergeBoostRules::CoinBoostSeconds(
        MergePowers::Current().GetPower(MergeCityKind::Marketing),
        MergeGameConstant::MergeBoostCoinTimer());
}

// The listeners added here are not removed anywhere in the class, so this has to run once per
// popup; a second run would make one click act twice.
void PopUpMargeGameBoostCoin::OnFirstActive() {
    if (_boostButton)
        _boostButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameBoostCoin& p) { p.OnAdButton(); }));
    if (_giftTicketBoostButton)
        _giftTicketBoostButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameBoostCoin& p) { p.OnGiftTicketButton(); }));
    if (_boostCashButton)
        _boostCashButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameBoostCoin& p) { p.OnCashButton(); }));
}

void PopUpMargeGameBoostCoin::OnEnable() {
    if (_boostTimeText)
        _boostTimeText->text =
            MergeBoostRules::Format(Localizer::Data().Localize("merge_bonus_time"),
                                    {MergeBoostRules::ClockText(GetTimer())});
    // The state is read from the manager on opening, because start and finish events sent while
    // the popup was closed did not reach it. No manager counts as not running.
    MergeGameBoostCoinManager* manager = MergeGameBoostCoinManager::Instance();
    ShowActive(manager && manager->IsActive());
    bus_ = GameEvents::OnEvent().Subscribe(engine::WhileAlive(
        this, [](PopUpMargeGameBoostCoin& p, const GameEvent& e) { p.OnGameEvent(e); }));
    ModelWallet* wallet = Wallet();
    // Tickets are counted only here, so the button's visibility does not follow a change in the
    // wallet while the popup stays open.
    const bool tickets = wallet && wallet->GetCount(CurrencyKind::MergeGiftTicket) > 0;
    if (_giftTicketBoostButton)
        _giftTicketBoostButton->Object().SetActive(MergeGameConstant::MergeEnableGiftTicket() &&
                                                   tickets);
}

void PopUpMargeGameBoostCoin::OnDisable() {
    bus_.Dispose();
}

// Time passes without events, so the text and gauge are polled each frame, and only while the
// boost runs.
void PopUpMargeGameBoostCoin::Update() {
    if (isActive)
        Refresh();
}

void PopUpMargeGameBoostCoin::ShowActive(bool active) {
    isActive = active;
    if (_activeObj)
        _activeObj->SetActive(active);
    if (_nonActiveObj)
        _nonActiveObj->SetActive(!active);
    // Refreshing here as well brings the text and gauge up to date on the switch to inactive,
    // after which Update no longer does it.
    Refresh();
}

void PopUpMargeGameBoostCoin::Refresh() {
    MergeGameBoostCoinManager* manager = MergeGameBoostCoinManager::Instance();
    if (_timeText)
        _timeText->text = manager ? manager->GetTimeText() : std::string();
    // The gauge is resized rather than filled: with a full width of 200 and a Fill of 0.25 it
    // becomes 50 wide. `_timeGageWidth` starts at 0, so whoever builds the popup must set it or
    // the gauge stays invisible.
    if (_timeGage)
        _timeGage->Object().Transform().sizeDelta.x =
            _timeGageWidth * (manager ? manager->Fill() : 0.0f);
}

void PopUpMargeGameBoostCoin::OnGameEvent(const GameEvent& event) {
    if (event.Name == MergeGameEventKind::BOOST_COIN_START)
        ShowActive(true);
    else if (event.Name == MergeGameEventKind::BOOST_COIN_FINISH)
        ShowActive(false);
}

void PopUpMargeGameBoostCoin::Activate() {
    MergeGameBoostCoinManager* manager = MergeGameBoostCoinManager::Instance();
    if (!manager) {
        engine::Log::Error(
            "PopUpMargeGameBoostCoin: no coin boost on the merge screen; nothing "
            "started");
        return;
    }
    // The duration is worked out at this moment, so a change in marketing power since the popup
    // opened counts here even though the label keeps the earlier time.
    manager->ActivateBoostCoin(GetTimer());
}

void PopUpMargeGameBoostCoin::OnAdButton() {
    std::shared_ptr<AdInitBase> ads = Locator::Resolve<AdInitBase>();
    if (!ads) {
        engine::Log::Error("PopUpMargeGameBoostCoin: no ad service; the coin boost waits");
        return;
    }
    // The reward arrives through a callback, possibly after the popup is gone; WhileAlive ties the
    // call to this popup's lifetime.
    ads->ShowRewarded(
        kAdRewardName, 1,
        engine::WhileAlive(this, [](PopUpMargeGameBoostCoin& p, const std::string& name,
                                    int) { p.OnAdRewarded(name); }),
        {}, {}, {});
}

// A reward under another name is ignored and leaves the popup open.
void PopUpMargeGameBoostCoin::OnAdRewarded(const std::string& rewardName) {
    if (rewardName != kAdRewardName)
        return;
    Activate();
    Close();
}

void PopUpMargeGameBoostCoin::OnGiftTicketButton() {
    ModelWallet* wallet = Wallet();
    // A failed payment returns early, so the popup stays open and the player can choose another
    // way to pay.
    if (!wallet || !wallet->TryUse(CurrencyKind::MergeGiftTicket, 1))
        return;
    Activate();
    Close();
}

// Unlike the ticket button, this closes the popup whether or not the payment worked: when the cash
// is short, the offers opened by the hook take its place.
void PopUpMargeGameBoostCoin::OnCashButton() {
    ModelWallet* wallet = Wallet();
    if (wallet && wallet->TryUse(CurrencyKind::MergeCash, cashNum))
        Activate();
    else if (openOffer)
        openOffer();
    Close();
}

}  // namespace qb
