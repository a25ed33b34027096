#include "merge/city/MergeGameCityBankInfo.h"

#include <string>
#include <vector>

#include "economy/WalletView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/KeyTextLocalizer.h"
#include "merge/city/MargeGameCityShop.h"
#include "merge/city/ModelMergeGameCity.h"

namespace qb {
namespace {

void Odds(engine::Text* text, std::vector<std::string> parameters) {
    if (!text)
        return;
    auto* keyed = text->Object().GetComponent<KeyTextLocalizer>();
    if (!keyed) {
        keyed = text->Object().AddComponent<KeyTextLocalizer>();
        keyed->text = text;
    }
    keyed->parameters = std::move(parameters);
    keyed->SetKey(MergeGameCityBankInfo::kOddsKey);
    keyed->ChangeText();
}

}  // namespace

void MergeGameCityBankInfo::ShowLine(const Line& line, int lv) {
    const ModelMergeGameCity::BankPayout payout = ModelMergeGameCity::BankAt(lv);
    Odds(line.coin, {PowerText(payout.coinPar), WalletView::GetString(payout.coin)});
    Odds(line.cash, {std::to_string(payout.cashPar), std::to_string(payout.cash)});
}

void MergeGameCityBankInfo::Show(int lv) {
    shownLevel_ = lv;
    ShowLine(now, lv);
    const bool hasNext = lv < ModelMergeGameCity::MaxLv;
    if (_nextObj)
        _nextObj->SetActive(hasNext);
    if (hasNext)
        ShowLine(next, lv + 1);
}

}  // namespace qb
