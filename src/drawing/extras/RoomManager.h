#pragma once

#include <vector>

#include "drawing/extras/RewardedAd.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Animator;
class Button;
class ParticleBurst;
class Text;
}  // namespace engine

namespace qb {

class RoomSetItems;

// The room the drawing coins buy: each purchase (or rewarded ad) raises the room level by one
// and reveals the next item of the room set the remote configuration picks, with a burst at it.
// The room button on the stage screen shows from a remote cleared-stage threshold on and wears
// a badge while the next item is affordable.
class RoomManager : public engine::Component {
public:
    static constexpr const char* kCrackerPos = "CrackerPos";
    static constexpr float kCoinCountSeconds = 1.0f;

    std::vector<RoomSetItems*> _roomSets;
    RoomSetItems* roomSet = nullptr;
    engine::Button* _roomOpenBtn = nullptr;
    engine::Button* _roomCloseBtn = nullptr;
    engine::GameObject* _roomPanel = nullptr;
    engine::Button* _buyBtn = nullptr;
    engine::Button* _rewardBtn = nullptr;
    engine::Animator* _buyBtnAnim = nullptr;
    engine::Text* _needCoinText = nullptr;
    engine::Text* _roomTotalCoin = nullptr;
    // The buy pill's "Buy", coin and price, and the words that replace them in a complete room.
    std::vector<engine::GameObject*> _priceParts;
    engine::GameObject* _roomCompleteText = nullptr;
    engine::GameObject* _badge = nullptr;
    engine::ParticleBurst* _newItemEff = nullptr;
    // Empty: through the RewardIntegrator.
    RewardedAd::Request rewardedAd;

    // Raised with the new room level for every new item, bought or granted.
    engine::Signal<int> OnNewItem;

    // Price of the item that brings the room to `nextLevel`.
    static int CalcNeedCoin(int nextLevel);
    // The room level as saved, kept within 0..item count for what it shows (a bad stored value
    // is logged and left as it is in the store).
    int Level() const;
    int ItemCount() const;
    bool CanBuy() const;

    void ShowOpenBtnIfneed();
    void Open();
    void Close();
    void Buy();
    void BuyWithReward();

    void SetBuyBtnState(int nextLevel);
    void SetRewardState();
    void ActivateNewRoomItem(int level);
    // Counts the room's coin label from `prev` to `next` over `duration` seconds.
    void AnimateCoinCount(int prev, int next, float duration);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static int Coins();
    static bool ThresholdReached();
    void ChooseRoomSet();
    void RefreshBadge(int coins);
    void OnCoinChanged(int previous, int current);
    void RefreshItems();
    void WireButtons();
    void GrantItem();

    engine::Subscription coinPairs_;
    engine::Signal<>::Id fetchedId_ = 0;
    bool fetchedConnected_ = false;
    mutable int loggedBadLevel_ = 0;
};

}  // namespace qb
