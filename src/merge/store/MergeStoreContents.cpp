/*
 * Runs the merge store's offers, badge, ticket counter and free ticket, and the icon flights that
 * show a reward arriving. The components read shared wallet and game models, subscribe when
 * enabled and drop the subscriptions when disabled, so each also refreshes once on enabling to
 * catch up. A purchase changes the wallet at once; the flight afterwards only animates the balance
 * label. Flights of one currency share one effect, so a new flight first closes the count that an
 * earlier one left open.
 */
#include "merge/store/MergeStoreContents.h"

#include <functional>
#include <string_view>
#include <utility>

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "economy/WalletViewDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/store/MergeStoreRules.h"
#include "ui/IconEffect.h"
#include "ui/IconEffectManager.h"

namespace qb {
namespace {

// Null when the model is not registered, so callers have to test the result.
ModelWallet* Cash() {
    return Models::HasModel<ModelWallet>() ? &Models::GetModel<ModelWallet>() : nullptr;
}
ModelWalletDouble* Coins() {
    return Models::HasModel<ModelWalletDouble>() ? &Models::GetModel<ModelWalletDouble>() : nullptr;
}
// Falls back to stage 1 without a game model, which lets offers still work out an amount.
int StageLv() {
    return Models::HasModel<ModelMergeGame>() ? Models::GetModel<ModelMergeGame>().StageLv : 1;
}

}  // namespace

namespace {

// The counters the flights land on, held by handle: the screen that shows them may go first.
engine::ObjectHandle& CoinCounter() {
    static engine::ObjectHandle counter;
    return counter;
}
engine::ObjectHandle& CashCounter() {
    static engine::ObjectHandle counter;
    return counter;
}

}  // namespace

void SetRewardCounters(engine::GameObject* mergeCoin, engine::GameObject* mergeCash) {
    CoinCounter() = engine::HandleOf(mergeCoin);
    CashCounter() = engine::HandleOf(mergeCash);
}

namespace {

// Ends the count a flight still in the air holds on its counter, before a new flight takes
// over the shared effect and its listeners.
std::function<void()>& PendingCountEnd(bool cash) {
    static std::function<void()> coin;
    static std::function<void()> other;
    return cash ? other : coin;
}

// The balance the flight lands on counts up with it: it starts from `now`, ticks as each icon
// lands and shows the wallet again when the last one is in. The view is the one beside the
// counter's icon (its pill), not another label of the same currency.
template <class View, class Kind>
void CountAlong(IconEffect& icons, bool cash, Kind kind, double now) {
    const engine::GameObject* pill = icons.target ? icons.target->Parent() : nullptr;
    View* view = nullptr;
    if (pill)
        for (View* candidate : pill->GetComponentsInChildren<View>())
            if (candidate->WalletKind == kind) {
                view = candidate;
                break;
            }
    if (!view)
        return;
    // The listeners outlive this call and the view may be destroyed during the flight, so they
    // keep a handle and look the view up each time.
    auto handle = engine::HandleOf(view);
    view->BeginCount(now);
    auto end = [handle] {
        if (View* v = handle.Get())
            v->EndCount();
    };
    // Stored so that the next flight can end this count if it starts before onComplete has fired.
    PendingCountEnd(cash) = end;
    icons.onValueChangeDouble.Connect([handle](double value) {
        if (View* v = handle.Get())
            v->PopValue(value);
    });
    icons.onComplete.Connect([end, cash] {
        // The slot is emptied on landing; otherwise the next flight would end a count that is
        // already over.
        PendingCountEnd(cash) = nullptr;
        end();
    });
}

}  // namespace

void RunIconEffect(const char* effect, engine::GameObject* from, double now, double add,
                   int count) {
    // Compares the text, not the pointers. Any name other than the cash effect goes to the coin
    // counter.
    const bool cash = std::string_view(effect) == IconEffectManager::kMergeCash;
    RunIconEffectTo(effect, from, (cash ? CashCounter() : CoinCounter()).Get(), now, add, count);
}

void RunIconEffectTo(const char* effect, engine::GameObject* from, engine::GameObject* to,
                     double now, double add, int count) {
    IconEffectManager* manager = IconEffectManager::Instance();
    // The manager is created on first need, but only while an engine is running.
    if (!manager && engine::Engine::HasCurrent())
        manager = IconEffectManager::Create(engine::Engine::Current());
    IconEffect* icons = manager ? manager->GetEffect(effect) : nullptr;
    if (!icons || !from)
        return;
    // The effect is shared: point it at this flight's counter, and drop the value listeners an
    // earlier user left, ending the count an earlier flight of ours still holds.
    const bool cash = std::string_view(effect) == IconEffectManager::kMergeCash;
    // Must come before CountAlong, which finds the balance label through the target.
    icons->target = to;
    icons->onValueChange.DisconnectAll();
    icons->onValueChangeDouble.DisconnectAll();
    icons->onComplete.DisconnectAll();
    // The old onComplete listener has just been disconnected and can no longer end its count, so
    // that is done here. The exchange empties the slot before the call, leaving it free for the
    // new flight.
    if (std::function<void()> pending = std::exchange(PendingCountEnd(cash), nullptr))
        pending();
    if (cash)
        CountAlong<WalletView>(*icons, cash, CurrencyKind::MergeCash, now);
    else
        CountAlong<WalletViewDouble>(*icons, cash, CurrencyKindDouble::MergeCoin, now);
    // Started last, so that the listeners are connected before the first icon can land.
    icons->RunEffect(from, now, add, count);
}

// Tickets are a flat number; only coin packs grow with the stage.
double MergeGameStoreContentsCoin::Amount() const {
    if (pays == Pays::GiftTicket)
        return _coinBaseNum;
    return MergeStoreRules::PackCoins(_coinBaseNum, StageLv());
}

void MergeGameStoreContentsCoin::Start() {
    if (_costText)
        _costText->text = WalletView::GetString(_costNum);
    if (button)
        button->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGameStoreContentsCoin& r) { r.Buy(); }));
}

// The amount is written on each enabling, not once in Start like the cost, because the stage may
// have risen while the row was hidden.
void MergeGameStoreContentsCoin::OnEnable() {
    if (_coinText)
        _coinText->text = "x" + WalletView::GetString(Amount());
    if (ModelWallet* wallet = Cash())
        wallet_ = wallet->OnValueChanged.Subscribe(engine::WhileAlive(
            this, [](MergeGameStoreContentsCoin& r, CurrencyKind, int, int) { r.Check(); }));
    Check();
}

void MergeGameStoreContentsCoin::OnDisable() {
    wallet_.Dispose();
}

// Only the look changes here; whether a purchase goes through is decided by TryUse in Buy. A
// missing wallet counts as too little cash.
void MergeGameStoreContentsCoin::Check() {
    ModelWallet* wallet = Cash();
    const bool can = wallet && wallet->CanUse(CurrencyKind::MergeCash, _costNum);
    if (_grayImage)
        _grayImage->SetActive(!can);
}

void MergeGameStoreContentsCoin::Buy() {
    ModelWallet* cash = Cash();
    // Tests and takes the cash in one step, so nothing is given when the balance is short.
    if (!cash || !cash->TryUse(CurrencyKind::MergeCash, _costNum))
        return;
    const double amount = Amount();
    if (pays == Pays::GiftTicket) {
        cash->Add(CurrencyKind::MergeGiftTicket, _coinBaseNum);
        return;
    }
    ModelWalletDouble* coins = Coins();
    if (!coins)
        return;
    // Read before Add, because the label counts up from the old balance. With 500 coins and a pack
    // of 1000 it starts at 500, while the wallet already holds 1500.
    const double before = coins->GetCount(CurrencyKindDouble::MergeCoin);
    coins->Add(CurrencyKindDouble::MergeCoin, amount);
    // One icon per base unit up to 30: a base of 1000 flies 30 icons, a base of 20 flies 20.
    RunIconEffect("merge_coin", button ? &button->Object() : &Object(), before, amount,
                  std::min(_coinBaseNum, 30));
}

// Stops at the first part that says yes, so later hooks may not be called and should not be relied
// on for side effects. An unset hook counts as no. The expert and city parts also need their
// feature switched on; the boost part has no such switch here.
void MergeShopBatch::Check() {
    bool show = false;
    if (MergeGameConstant::MergeExpertEnable() && expertBatch && expertBatch())
        show = true;
    else if (boostBatch && boostBatch())
        show = true;
    else
        show = MergeGameConstant::MergeCityEnable() && cityBatch && cityBatch();
    if (_batchObj)
        _batchObj->SetActive(show);
}

void MergeShopBatch::OnEnable() {
    if (ModelWalletDouble* coins = Coins())
        wallet_ = coins->OnValueChanged.Subscribe(engine::WhileAlive(
            this, [](MergeShopBatch& b, CurrencyKindDouble, double, double) { b.Check(); }));
    // The hooks are only asked when Check runs, so a change that is neither a coin change nor one
    // of these two events does not update the badge by itself.
    bus_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeShopBatch& b, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::EXPERT_GET || e.Name == MergeGameEventKind::BOOST)
                b.Check();
        }));
    Check();
}

void MergeShopBatch::OnDisable() {
    wallet_.Dispose();
    bus_.Dispose();
}

void GiftTicketImage::Refresh() {
    ModelWallet* wallet = Cash();
    const int count = wallet ? wallet->GetCount(CurrencyKind::MergeGiftTicket) : 0;
    if (_numText)
        _numText->text = MergeStoreRules::Format(Localizer::Data().Localize("merge_left"),
                                                 {std::to_string(count)});
    engine::GameObject* shown = _shown ? _shown : &Object();
    // Skips just one case: this object hides itself, there are no tickets and it is already
    // inactive, so a second hide would do nothing.
    if (shown != &Object() || count > 0 || Object().ActiveSelf())
        shown->SetActive(count > 0);
}

void GiftTicketImage::OnEnable() {
    if (ModelWallet* wallet = Cash())
        wallet_ = wallet->OnValueChanged.Subscribe(engine::WhileAlive(
            this, [](GiftTicketImage& g, CurrencyKind, int, int) { g.Refresh(); }));
    Refresh();
}

void GiftTicketImage::OnDisable() {
    wallet_.Dispose();
}

// Returns true only on the level-up that turns IsGiftTicketPopView true. From then on the first
// test stops the counting, so the same ticket is not earned twice while that state lasts.
// Level-ups below kFromLv are not counted at all: at level 4 the counter stays as it is.
bool MergeGiftTicketFree::CountLevelUp(ModelMergeGame& model) {
    if (!MergeGameConstant::MergeEnableGiftTicket() || model.IsGiftTicketPopView())
        return false;
    if (model.Lv < kFromLv)
        return false;
    ++model.GiftTicketLvupCount;
    return model.IsGiftTicketPopView();
}

void MergeGiftTicketFree::OnEnable() {
    bus_ = GameEvents::OnEvent().Subscribe(engine::WhileAlive(
        this, [](MergeGiftTicketFree& f, const GameEvent& e) { f.OnGameEvent(e); }));
}

void MergeGiftTicketFree::OnDisable() {
    bus_.Dispose();
}

void MergeGiftTicketFree::OnGameEvent(const GameEvent& event) {
    if (event.Name != MergeGameEventKind::OBJECT_LVUP || !Models::HasModel<ModelMergeGame>())
        return;
    if (!CountLevelUp(Models::GetModel<ModelMergeGame>()))
        return;
    // The ticket is credited before the popup opens and does not depend on it, so it is kept even
    // when there is no popup manager.
    if (ModelWallet* wallet = Cash())
        wallet->Add(CurrencyKind::MergeGiftTicket, 1);
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->Open(PopUpMargeGameFreeGift::kKey);
}

void PopUpMargeGameFreeGift::Close() {
    // Read before the base class closes the popup, as the state may be gone afterwards. A Close on
    // a popup that is not open then does not bring up the workers.
    const bool wasOpen = Object().ActiveSelf();
    PopUpBase::Close();
    if (wasOpen)
        if (PopUpManager* popUps = PopUpManager::Instance())
            popUps->Open("MARGE_GAME_WORKERS");
}

// Adds one per start of this component, and nothing if the game model is not registered by then.
void MargeGameOfflineBonus::Start() {
    if (Models::HasModel<ModelMergeGame>())
        Models::GetModel<ModelMergeGame>().AddNonOpenCunt();
}

}  // namespace qb
