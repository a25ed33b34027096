#pragma once

#include "core/GameEvents.h"
#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class GameObject;
}

namespace qb {

class ModelMergeGameExpert;
class ModelWalletDouble;

// The "a draw is affordable" badge: follows the merge coins and every expert gained.
class MergeExpertBatch : public engine::Component {
public:
    ModelMergeGameExpert* _modelMergeExpert = nullptr;
    engine::GameObject* _batchObj = nullptr;
    ModelWalletDouble* _modelWalletDouble = nullptr;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SubscriptionBag subscriptions_;
    GameEvents::Signal::Id eventId_ = 0;
};

}  // namespace qb
