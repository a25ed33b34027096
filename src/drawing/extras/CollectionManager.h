#pragma once

#include "drawing/extras/RewardedAd.h"
#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"

namespace qb {

class CollectionGenre;
class SkinImageSetter;

// Connects the skin holder and the album: the album shows ownership and the selection, taps
// select, and an ad button unlocks its skin once the rewarded ad paid out.
class CollectionManager : public engine::Component {
public:
    SkinImageSetter* _skinImageSetter = nullptr;
    CollectionGenre* _collectionGenre = nullptr;

    void SetRewardedAd(RewardedAd::Request request) { rewardedAd_ = std::move(request); }
    // Sets up the album; runs when the manager starts, or earlier when asked.
    void InitIfNeed();

protected:
    void Start() override { InitIfNeed(); }

private:
    void UnlockWithAd(int skinId);

    RewardedAd::Request rewardedAd_;
    engine::SubscriptionBag subscriptions_;
    bool inited_ = false;
};

}  // namespace qb
