#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "merge/city/ModelMergeGameCity.h"

namespace qb {

class MergeGameCityItem;
class ModelWalletDouble;

// Buys the next level of `kind` with merge coins and announces it ("MERGE_GAME_CITY_LVUP" with
// the kind and the new level); the new level, or -1 when nothing was bought.
int BuyCityLevel(ModelMergeGameCity& city, ModelWalletDouble& wallet, MergeCityKind kind);

// The body text parameters of a building's row: its power, and for the bank its coin payout,
// cash chance and cash amount.
std::vector<std::string> CityBodyParameters(const ModelMergeGameCity& city, MergeCityKind kind);
// "merge_game_city_message<i + 1>"
std::string CityBodyKey(MergeCityKind kind);
// A power as its row shows it: whole numbers without a point, others with one decimal.
std::string PowerText(float power);

// The city tab of the merge store: a row per building in order, their prices refreshed whenever
// the merge-coin balance changes while the tab shows.
class MargeGameCityShop : public engine::Component {
public:
    std::vector<MergeGameCityItem*> _contentsList;

    // The rows' prices and grey covers for the balance now.
    void UpdateLevel();
    // What a row's button does.
    void Purchase(MergeCityKind kind);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ModelMergeGameCity& City();
    ModelWalletDouble& Wallet();

    ModelMergeGameCity* _modelMergeCity = nullptr;
    ModelWalletDouble* _modelWalletDouble = nullptr;
    engine::Subscription walletSubscription_;
    bool started_ = false;
};

// The city's badge: shown while some building's next level is affordable.
class MergeCityBatch : public engine::Component {
public:
    engine::GameObject* _batchObj = nullptr;

    void Evaluate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription walletSubscription_;
};

}  // namespace qb
