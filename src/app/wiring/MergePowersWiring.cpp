/*
 * Answers the merge mode's power questions from the models that hold the figures, and installs
 * those answers for other code to read. Each override finds the owning model or manager, asks it,
 * and falls back to the MergePowers base version when there is none. The object keeps no state of
 * its own, so the same question can get a new answer as soon as a model changes.
 */
#include "app/wiring/MergePowersWiring.h"

#include <memory>

#include "core/Models.h"
#include "merge/boosts/MergeGameBoostCoinManager.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/city/ModelMergeGameCity.h"
#include "merge/experts/ModelMergeGameExpert.h"

namespace app {
namespace {

qb::ModelMergeGameCity* City() {
    // HasModel is asked first so that GetModel runs only for a registered model. Null sends the
    // four city getters to their base answer.
    if (!qb::Models::HasModel<qb::ModelMergeGameCity>())
        return nullptr;
    return &qb::Models::GetModel<qb::ModelMergeGameCity>();
}

}  // namespace

float GameMergePowers::GetPower(qb::MergeCityKind kind) const {
    const qb::ModelMergeGameCity* city = City();
    // The MergePowers:: qualifier is needed: a plain GetPower(kind) would dispatch back to this
    // override and recurse without end while no city is registered.
    return city ? city->GetPower(kind) : MergePowers::GetPower(kind);
}

double GameMergePowers::GetBankCoin() const {
    const qb::ModelMergeGameCity* city = City();
    return city ? city->GetBankCoin() : MergePowers::GetBankCoin();
}

int GameMergePowers::GetBankCashPar() const {
    const qb::ModelMergeGameCity* city = City();
    return city ? city->GetBankCashPar() : MergePowers::GetBankCashPar();
}

int GameMergePowers::GetBankCashPower() const {
    const qb::ModelMergeGameCity* city = City();
    return city ? city->GetBankCashPower() : MergePowers::GetBankCashPower();
}

int GameMergePowers::GetExpertValue(qb::MergeGameExpertPowerKind kind) const {
    if (!qb::Models::HasModel<qb::ModelMergeGameExpert>())
        return MergePowers::GetExpertValue(kind);
    return qb::Models::GetModel<qb::ModelMergeGameExpert>().GetMergeBoostValue(kind);
}

int GameMergePowers::GetMergeBoostValue(qb::MergeBoostKind kind, int level,
                                        const std::string& objectKind) const {
    if (!qb::Models::HasModel<qb::ModelMergeGameBoost>())
        return MergePowers::GetMergeBoostValue(kind, level, objectKind);
    return qb::Models::GetModel<qb::ModelMergeGameBoost>().GetMergeBoostValue(kind, level,
                                                                              objectKind);
}

bool GameMergePowers::IsCoinBoostActive() const {
    // The coin boost belongs to a manager component made with the merge screen, not to a registry
    // model, so Instance() is tested for null instead of HasModel.
    const qb::MergeGameBoostCoinManager* boost = qb::MergeGameBoostCoinManager::Instance();
    return boost ? boost->IsActive() : MergePowers::IsCoinBoostActive();
}

std::string GameMergePowers::CoinBoostTimeText() const {
    const qb::MergeGameBoostCoinManager* boost = qb::MergeGameBoostCoinManager::Instance();
    return boost ? boost->GetTimeText() : MergePowers::CoinBoostTimeText();
}

void MergePowersWiring::Install() {
    // The models may be registered after this call, since the new object looks them up only when
    // it is asked.
    qb::MergePowers::Install(std::make_shared<GameMergePowers>());
}

}  // namespace app
