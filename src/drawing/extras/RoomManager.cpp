/*
 * Turns coins or a watched ad into room items. The stored room level is the state the rest follows
 * from: item n shows once the level reaches n, and the next price, the offers and the badge are
 * worked out from the level and the coin balance. Awake picks the room set, then Start draws the
 * first state, subscribes to the coin counter and wires the buttons. After that a coin change
 * refreshes the offers, and a late fetch of the remote configuration may swap both the set and the
 * prices.
 */
#include "drawing/extras/RoomManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "analytics/FirebaseEventSender.h"
#include "config/RemoteConfigDataStore.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/RoomLevel.h"
#include "drawing/TotalCoinObserver.h"
#include "drawing/extras/RoomSetItems.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qb {
namespace {

constexpr int kDefaultRoomCost = 100;
constexpr int kDefaultRoomCostUp = 100;
constexpr float kDefaultFirstShow = 31.0f;
constexpr int kBurstCount = 48;
// The remote store fetches on a worker's return; give its listeners a moment to apply first.
constexpr float kAfterFetchDelay = 0.05f;

// The result can be null, so each value read through it is paired with a default.
RemoteConfigDataStore* Remote() {
    return RemoteConfigDataStore::Instance();
}

}  // namespace

// The price grows linearly and `nextLevel` counts from 1: with the defaults, level 1 costs 100 + 0
// * 100 = 100 and level 3 costs 100 + 2 * 100 = 300.
int RoomManager::CalcNeedCoin(int nextLevel) {
    const RemoteConfigDataStore* remote = Remote();
    const int cost = remote ? remote->RoomCost.Value : kDefaultRoomCost;
    const int costUp = remote ? remote->RoomCostUp.Value : kDefaultRoomCostUp;
    return cost + (nextLevel - 1) * costUp;
}

int RoomManager::Coins() {
    const TotalCoinObserver* coins = TotalCoinObserver::Singleton();
    return coins ? coins->Coin.Value() : 0;
}

bool RoomManager::ThresholdReached() {
    const RemoteConfigDataStore* remote = Remote();
    const float firstShow = remote ? remote->RoomBtnFirstShow.Value : kDefaultFirstShow;
    // Compares with the stage after the last cleared one: at the default of 31, a cleared level of
    // 30 is the first to pass.
    return firstShow <= static_cast<float>(ClearedStageLevel::Value() + 1);
}

// Without a set the count is 0, which clamps Level() to 0 and leaves nothing to buy.
int RoomManager::ItemCount() const {
    return roomSet ? roomSet->ItemCount() : 0;
}

int RoomManager::Level() const {
    const int stored = RoomLevel::Value();
    const int level = std::clamp(stored, 0, ItemCount());
    // Level() runs several times per refresh, so the last bad value is remembered and logged once.
    // The initial 0 can stand for "none yet" because a stored 0 is always within range.
    if (level != stored && stored != loggedBadLevel_) {
        loggedBadLevel_ = stored;
        engine::Log::Error("RoomManager: stored room level " + std::to_string(stored) +
                           " is outside 0.." + std::to_string(ItemCount()) + "; showing " +
                           std::to_string(level));
    }
    return level;
}

bool RoomManager::CanBuy() const {
    const int level = Level();
    return Coins() >= CalcNeedCoin(level + 1) && level < ItemCount();
}

void RoomManager::Awake() {
    // Decided on the defaults at once, so the button never shows before its first check.
    ShowOpenBtnIfneed();
    RemoteConfigDataStore* remote = Remote();
    // A store that has already fetched needs no listener, since ChooseRoomSet() below then reads
    // the fetched values.
    if (remote && !remote->IsAlreadyFetched()) {
        fetchedConnected_ = true;
        fetchedId_ = remote->OnFetched.Connect([this] {
            Object().GetEngine().Routines().After(
                kAfterFetchDelay,
                [this] {
                    // The screen is built before the fetch: the fetched type picks the set.
                    ChooseRoomSet();
                    // ChooseRoomSet() may just have hidden the set on view; opening again brings
                    // the new one up to the current level and activates it.
                    if (_roomPanel && _roomPanel->ActiveSelf())
                        Open();
                    ShowOpenBtnIfneed();
                    // Fetched prices and the new set's size change the offers.
                    SetBuyBtnState(Level() + 1);
                    SetRewardState();
                    RefreshBadge(Coins());
                },
                &Object());
        });
    }
    ChooseRoomSet();
}

// Runs in Awake and again after a late fetch, so a set picked earlier is hidden when the choice
// changes. The new set is not shown here; that is left to Open().
void RoomManager::ChooseRoomSet() {
    RoomSetItems* previous = roomSet;
    int index = Remote() ? Remote()->RoomTypeIndex.Value : 0;
    if (_roomSets.empty()) {
        engine::Log::Error("RoomManager: no room sets");
        return;
    }
    if (index < 0 || index >= static_cast<int>(_roomSets.size())) {
        engine::Log::Error("RoomManager: RoomTypeIndex " + std::to_string(index) +
                           " names no room set; showing set 0");
        index = 0;
    }
    roomSet = _roomSets[index];
    if (previous && previous != roomSet)
        previous->Object().SetActive(false);
}

void RoomManager::Start() {
    const int coins = Coins();
    if (_roomTotalCoin)
        _roomTotalCoin->text = std::to_string(coins);
    SetBuyBtnState(Level() + 1);
    SetRewardState();
    RefreshBadge(coins);
    // A pair needs two values, so the balance held at startup is drawn by hand above. Each later
    // pair gives the coin label its start and end.
    if (TotalCoinObserver* observer = TotalCoinObserver::Singleton())
        coinPairs_ = observer->Coin.AsObservable().Pairwise().Subscribe(
            [this](const std::pair<int, int>& pair) { OnCoinChanged(pair.first, pair.second); });
    else
        engine::Log::Error("RoomManager: no coin counter; the room shows 0 coins");
    WireButtons();
    RefreshItems();
}

void RoomManager::OnDestroy() {
    coinPairs_.Dispose();
    // The listener captured `this`, so it must not outlast the component; the flag tells whether
    // one was connected at all.
    if (fetchedConnected_ && Remote())
        Remote()->OnFetched.Disconnect(fetchedId_);
}

void RoomManager::OnCoinChanged(int previous, int current) {
    RefreshBadge(current);
    SetBuyBtnState(Level() + 1);
    SetRewardState();
    AnimateCoinCount(previous, current, kCoinCountSeconds);
}

void RoomManager::RefreshBadge(int coins) {
    if (_badge)
        _badge->SetActive(coins >= CalcNeedCoin(Level() + 1) && Level() < ItemCount());
}

void RoomManager::WireButtons() {
    if (_roomOpenBtn)
        _roomOpenBtn->onClick.AddListener([this] { Open(); });
    if (_roomCloseBtn)
        _roomCloseBtn->onClick.AddListener([this] { Close(); });
    if (_buyBtn)
        _buyBtn->onClick.AddListener([this] { Buy(); });
    if (_rewardBtn)
        _rewardBtn->onClick.AddListener([this] { BuyWithReward(); });
}

void RoomManager::RefreshItems() {
    if (roomSet)
        roomSet->ApplyLevel(Level());
}

void RoomManager::ShowOpenBtnIfneed() {
    if (!_roomOpenBtn)
        return;
    _roomOpenBtn->Object().SetActive(false);
    if (ThresholdReached())
        _roomOpenBtn->Object().SetActive(true);
}

void RoomManager::Open() {
    if (!ThresholdReached())
        return;
    RefreshItems();
    if (_roomPanel)
        _roomPanel->SetActive(true);
    if (roomSet)
        roomSet->Object().SetActive(true);
}

void RoomManager::Close() {
    if (_roomPanel)
        _roomPanel->SetActive(false);
    // Switches off the whole list rather than just `roomSet`, so no set is left active for the
    // next opening.
    for (RoomSetItems* set : _roomSets)
        if (set)
            set->Object().SetActive(false);
}

void RoomManager::Buy() {
    // Priced before the level goes up; afterwards the same expression would give the price of the
    // following item.
    const int need = CalcNeedCoin(Level() + 1);
    TotalCoinObserver* coins = TotalCoinObserver::Singleton();
    if (!coins || coins->Coin.Value() < need || Level() >= ItemCount())
        return;
    // The level goes up before the coins go down because the coin observer reads it to price the
    // next offer. At default prices, buying item 2 with 250 coins leaves 50, and the button then
    // shows 300 for item 3.
    RoomLevel::SetValue(Level() + 1);
    // The coin observers run at once; ours sets the buttons and starts the count-down.
    coins->Coin.SetValue(coins->Coin.Value() - need);
    ActivateNewRoomItem(Level());
    SetRewardState();
}

void RoomManager::BuyWithReward() {
    if (Level() >= ItemCount())
        return;
    // The ad may outlive the room (a scene change while it shows).
    RewardedAd::Show(rewardedAd, engine::WhileAlive(this, [](RoomManager& room, bool success) {
                         if (success)
                             room.GrantItem();
                     }));
}

void RoomManager::GrantItem() {
    // The room may have been completed by a purchase while the ad ran.
    if (Level() >= ItemCount())
        return;
    RoomLevel::SetValue(Level() + 1);
    ActivateNewRoomItem(Level());
    // No coins change on this path, so OnCoinChanged() does not run and the offers and the badge
    // are refreshed here.
    SetBuyBtnState(Level() + 1);
    SetRewardState();
    RefreshBadge(Coins());
}

void RoomManager::SetBuyBtnState(int nextLevel) {
    const int price = CalcNeedCoin(nextLevel);
    if (_needCoinText)
        _needCoinText->text = WalletView::GetString(price);
    // `nextLevel` is the level a purchase would lead to, so the last item is still on offer when
    // it equals ItemCount(): with 13 items, 13 can be bought and 14 means the room is complete.
    const bool canBuy = Coins() >= price && ItemCount() >= nextLevel;
    const bool complete = ItemCount() < nextLevel;
    for (engine::GameObject* part : _priceParts)
        if (part)
            part->SetActive(!complete);
    if (_roomCompleteText)
        _roomCompleteText->SetActive(complete);
    if (_buyBtn)
        _buyBtn->interactable = canBuy;
    if (!_buyBtnAnim)
        return;
    // A button the player cannot use rests in its plain pose instead of beckoning.
    if (!canBuy && _buyBtnAnim->HasState("Normal"))
        _buyBtnAnim->Play("Normal");
    _buyBtnAnim->SetEnabled(canBuy);
}

void RoomManager::SetRewardState() {
    if (!_rewardBtn)
        return;
    const RemoteConfigDataStore* remote = Remote();
    const int pattern = remote ? remote->RoomRewardBtnPattern.Value : 1;
    const int level = Level();
    // The ad is offered while a next item exists and the balance is too small for it, so it never
    // shows beside a usable buy button. Pattern 0 turns the offer off.
    _rewardBtn->Object().SetActive(pattern != 0 && Coins() < CalcNeedCoin(level + 1) &&
                                   ItemCount() >= level + 1);
}

void RoomManager::ActivateNewRoomItem(int level) {
    if (!roomSet || level < 1 || level > ItemCount())
        return;
    // Levels count from 1 and slots from 0, so reaching level 1 reveals slot 0. A slot may be
    // null, in which case the level still counts but there is no burst.
    engine::GameObject* item = roomSet->_roomItems[level - 1];
    if (item)
        item->SetActive(true);
    // Decorations follow the level too: one may appear or give way with this very item.
    roomSet->ApplyVisibles(Level());
    // The burst falls back to the item itself when it has no child named kCrackerPos; if several
    // match, the last one is used.
    engine::GameObject* at = item;
    if (item)
        for (engine::GameObject* child : item->Children())
            if (child->Name() == kCrackerPos)
                at = child;
    if (_newItemEff && at) {
        // The item was only just activated, so layout runs first to give its screen rectangle a
        // current position.
        Object().GetEngine().RunLayout();
        _newItemEff->Emit(kBurstCount, at->Transform().ScreenRect().Center());
    }
    if (FirebaseEventSender* sender = FirebaseEventSender::Instance())
        sender->PostEventOnBuyRoomItem(level);
    OnNewItem.Emit(level);
}

void RoomManager::AnimateCoinCount(int prev, int next, float duration) {
    engine::Engine& engine = Object().GetEngine();
    const double start = engine.Time().time;
    engine::Text* label = _roomTotalCoin;
    if (!label)
        return;
    engine.Routines().EveryFrameUntil(
        [&engine, label, prev, next, start, duration] {
            const double elapsed = engine.Time().time - start;
            // A duration of 0 counts as finished, which avoids dividing by it. Counting from 250
            // to 50, the label reads 250 + (-200 * 0.5) = 150 halfway and exactly 50 at the end.
            const double f = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
            label->text = std::to_string(prev + static_cast<int>((next - prev) * f));
            return elapsed >= duration;
        },
        &Object());
}

}  // namespace qb
