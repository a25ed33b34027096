#pragma once

#include <string>

#include "merge/model/MergePowers.h"

namespace app {

// The powers the board, the boxes and the houses read, answered by the parts that own them:
// the city's buildings, the equipped experts and the bought boosts. Each answer asks its model
// in the registry when it is asked, so it always follows the model's current state; a model
// that is not registered answers as the base does (nothing owned).
class GameMergePowers : public qb::MergePowers {
public:
    float GetPower(qb::MergeCityKind kind) const override;
    double GetBankCoin() const override;
    int GetBankCashPar() const override;
    int GetBankCashPower() const override;
    int GetExpertValue(qb::MergeGameExpertPowerKind kind) const override;
    int GetMergeBoostValue(qb::MergeBoostKind kind, int level,
                           const std::string& objectKind) const override;
    bool IsCoinBoostActive() const override;
    std::string CoinBoostTimeText() const override;
};

class MergePowersWiring {
public:
    // Installs GameMergePowers as this run's powers.
    static void Install();
};

}  // namespace app
