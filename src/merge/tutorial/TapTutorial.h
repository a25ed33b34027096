#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/observable/Subscription.h"

namespace qb {

class ModelMergeGame;

// The tap hints on the sources: on the first stage, once the player is past merge level 1,
// the sources of the board's bottom rows show a tapping finger until they are used. Checked
// when the stage is built and at every level-up.
class TapTutorial : public engine::Component {
public:
    // Shows the hint on the bottom rows' sources (the board's TutorialTap). Empty: no hints.
    std::function<void()> showTapHints;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ModelMergeGame& Model();

    ModelMergeGame* _modelMergeGame = nullptr;
    engine::Subscription busSubscription_;
};

}  // namespace qb
