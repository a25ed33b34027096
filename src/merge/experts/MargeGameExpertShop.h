#pragma once

#include <array>
#include <chrono>

#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"
#include "merge/experts/MergeGameExpertData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class MergeGameExpertGachaItem;
class ModelMergeGameExpert;
class ModelWalletDouble;

// The store's expert tab: one coin draw per rarity at its growing price, and the free draw of
// a common expert once a day behind a rewarded ad, open again from the next local midnight.
class MargeGameExpertShop : public engine::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    bool isAdActive = false;
    TimePoint openTime{};
    std::array<MergeGameExpertGachaItem*, kExpertRareCount> _contentsList{};
    MergeGameExpertGachaItem* adCashButton = nullptr;
    engine::GameObject* adGrayImage = nullptr;
    engine::GameObject* adImage = nullptr;
    engine::Text* adTimeText = nullptr;
    engine::GameObject* _completeObj = nullptr;
    ModelMergeGameExpert* _modelMergeExpert = nullptr;
    ModelWalletDouble* _modelWalletDouble = nullptr;

    // The coin draw of rarity index i: pays, counts and draws; nothing when the wallet refuses.
    void OnGachaButton(int i);
    // The ad draw: asks for the rewarded ad while the daily draw is open.
    void OnAdButton();
    // The ad's reward: a common draw, and the ad draw closes until the next midnight.
    void OnAdRewarded(const std::string& rewardName);
    // Draws an unowned expert of `rare` and shows it; the ID, or -1 for an exhausted pool.
    int Gacha(MergeGameExpertRare rarerity);

    void CheckComplete();
    void CheckAd();
    void CheckCoin();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ModelMergeGameExpert& Model();
    ModelWalletDouble& Wallet();
    static TimePoint Now();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace qb
