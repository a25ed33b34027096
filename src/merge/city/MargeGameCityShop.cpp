/*
 * Sells city levels for merge coins and keeps the rows of the shop and the city badge current. A
 * row's position in _contentsList is its MergeCityKind, which ties together its price, its texts
 * and the purchase it starts. Start gives each row its callbacks, and a tap then goes through
 * Purchase and BuyCityLevel to the row's animation. Both components listen to the wallet only
 * while enabled, so each redraws once on enabling to catch up.
 */
#include "merge/city/MargeGameCityShop.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/GameEvents.h"
#include "core/GameParams.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "merge/city/MergeGameCityBankInfo.h"
#include "merge/city/MergeGameCityItem.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb {

// A negative level from TryLevelUp means nothing was bought, and then no event goes out. Otherwise
// the event follows the level-up, so its listeners already find the new level in the model.
int BuyCityLevel(ModelMergeGameCity& city, ModelWalletDouble& wallet, MergeCityKind kind) {
    const int lv = city.TryLevelUp(kind, wallet);
    if (lv < 0)
        return -1;
    auto params = std::make_shared<GameParams>();
    (*params)["city_kind"] = static_cast<int>(kind);
    (*params)["city_level"] = lv;
    GameEvents::Send(MergeGameEventKind::CITY_LVUP, params);
    return lv;
}

// The 0.001 tolerance absorbs float error: 2.9999 prints as "3", while 12.5 prints as "12.5".
std::string PowerText(float power) {
    const float rounded = std::round(power);
    char text[32];
    if (std::fabs(power - rounded) < 0.001f)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(rounded));
    else
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(power));
    return text;
}

// The keys count from 1 and the kinds from 0, so kind 0 reads "merge_game_city_message1".
std::string CityBodyKey(MergeCityKind kind) {
    return "merge_game_city_message" + std::to_string(static_cast<int>(kind) + 1);
}

// The order is fixed by the message's numbered placeholders: power first, then for the bank its
// coins, cash chance and cash amount.
std::vector<std::string> CityBodyParameters(const ModelMergeGameCity& city, MergeCityKind kind) {
    std::vector<std::string> out{PowerText(city.GetPower(kind))};
    if (kind == MergeCityKind::Bank) {
        out.push_back(WalletView::GetString(city.GetBankCoin()));
        out.push_back(std::to_string(city.GetBankCashPar()));
        out.push_back(std::to_string(city.GetBankCashPower()));
    }
    return out;
}

// Looked up on first use and then kept, so the model has to outlive this component. The wallet
// below works the same way, and OnEnable may need it before Start has run.
ModelMergeGameCity& MargeGameCityShop::City() {
    if (!_modelMergeCity)
        _modelMergeCity = &Models::GetModel<ModelMergeGameCity>();
    return *_modelMergeCity;
}

ModelWalletDouble& MargeGameCityShop::Wallet() {
    if (!_modelWalletDouble)
        _modelWalletDouble = &Models::GetModel<ModelWalletDouble>();
    return *_modelWalletDouble;
}

void MargeGameCityShop::Start() {
    started_ = true;
    for (int i = 0; i < static_cast<int>(_contentsList.size()); ++i) {
        MergeGameCityItem* row = _contentsList[static_cast<std::size_t>(i)];
        if (!row || i >= ModelMergeGameCity::KindCount)
            continue;
        const auto kind = static_cast<MergeCityKind>(i);
        auto* bank = row->Object().GetComponent<MergeGameCityBankInfo>();
        // Has to be set before SetLevel, which runs it through SetTitleText; the other way round
        // the body would stay blank until the next level change. The raw `row` is valid inside
        // because the row itself stores this callback, and `bank` sits on the same object.
        row->SetBodyTextAction(engine::WhileAlive(this, [row, kind, bank](MargeGameCityShop& shop) {
            row->SetBodyText(CityBodyKey(kind), CityBodyParameters(shop.City(), kind));
            if (bank)
                bank->Show(shop.City().GetLv(kind));
        }));
        row->SetLevel(City().GetLv(kind));
        row->SetClickAction(
            engine::WhileAlive(this, [kind](MargeGameCityShop& shop) { shop.Purchase(kind); }));
    }
    UpdateLevel();
}

void MargeGameCityShop::OnEnable() {
    walletSubscription_ = Wallet().OnValueChanged.Subscribe(engine::WhileAlive(
        this,
        [](MargeGameCityShop& shop, CurrencyKindDouble, double, double) { shop.UpdateLevel(); }));
    // Before Start the rows have no callbacks or levels yet, and Start ends with this same
    // refresh.
    if (started_)
        UpdateLevel();
}

void MargeGameCityShop::OnDisable() {
    // Assigning an empty subscription lets go of the old one, so a hidden tab does no redrawing.
    walletSubscription_ = {};
}

void MargeGameCityShop::UpdateLevel() {
    const double coins = Wallet().GetCount(CurrencyKindDouble::MergeCoin);
    for (int i = 0; i < static_cast<int>(_contentsList.size()); ++i) {
        MergeGameCityItem* row = _contentsList[static_cast<std::size_t>(i)];
        if (!row)
            continue;
        const double cost = City().GetCost(static_cast<MergeCityKind>(i));
        row->SetCost(cost);
        // Exactly enough coins is enough: at a cost of 500, 499 coins grey the row and 500 do not.
        // A building at the top has no price and stays grey.
        row->SetGray(cost == ModelMergeGameCity::NoCost || coins < cost);
    }
}

void MargeGameCityShop::Purchase(MergeCityKind kind) {
    const int lv = BuyCityLevel(City(), Wallet(), kind);
    if (lv < 0)
        return;
    const auto i = static_cast<std::size_t>(kind);
    // RunAnim is used instead of SetLevel, so the title and body follow after a delay while the
    // price below changes at once.
    if (i < _contentsList.size() && _contentsList[i])
        _contentsList[i]->RunAnim(lv);
    // Refreshes prices now that the level is stored, without relying on when the wallet's own
    // signal came.
    UpdateLevel();
}

// Without the city model the badge object keeps the state it had.
void MergeCityBatch::Evaluate() {
    if (_batchObj && Models::HasModel<ModelMergeGameCity>())
        _batchObj->SetActive(Models::GetModel<ModelMergeGameCity>().IsBatch());
}

void MergeCityBatch::OnEnable() {
    // A screen built without the wallets (a test of another part) shows no badge.
    if (!Models::HasModel<ModelWalletDouble>())
        return;
    walletSubscription_ =
        Models::GetModel<ModelWalletDouble>().OnValueChanged.Subscribe(engine::WhileAlive(
            this, [](MergeCityBatch& b, CurrencyKindDouble, double, double) { b.Evaluate(); }));
    // The subscription reports later changes only, so the present balance is judged here.
    Evaluate();
}

void MergeCityBatch::OnDisable() {
    walletSubscription_ = {};
}

}  // namespace qb
