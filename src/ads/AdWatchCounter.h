#pragma once

#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"

namespace qb {

// Counts watched ads into ModelAdWatchData: every closed interstitial and every reward of the
// game (the callback hub hears both facades).
class AdWatchCounter : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::SubscriptionBag subscriptions_;
};

}  // namespace qb
