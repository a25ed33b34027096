/*
 * Fills the bank row's two payout lines from the static table behind BankAt, so it needs only a
 * level and no model. MargeGameCityShop calls Show whenever the row's title changes.
 */
#include "merge/city/MergeGameCityBankInfo.h"

#include <string>
#include <vector>

#include "economy/WalletView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedLabel.h"
#include "merge/city/MargeGameCityShop.h"
#include "merge/city/ModelMergeGameCity.h"

namespace qb {

void MergeGameCityBankInfo::ShowLine(const Line& line, int lv) {
    const ModelMergeGameCity::BankPayout payout = ModelMergeGameCity::BankAt(lv);
    LocalizedLabel::Rekey(line.coin, MergeGameCityBankInfo::kOddsKey,
                          {PowerText(payout.coinPar), WalletView::GetString(payout.coin)});
    LocalizedLabel::Rekey(line.cash, MergeGameCityBankInfo::kOddsKey,
                          {std::to_string(payout.cashPar), std::to_string(payout.cash)});
}

void MergeGameCityBankInfo::Show(int lv) {
    shownLevel_ = lv;
    ShowLine(now, lv);
    const bool hasNext = lv < ModelMergeGameCity::MaxLv;
    if (_nextObj)
        _nextObj->SetActive(hasNext);
    // Skipped at the top because there is no level beyond it: with a top of 20, level 19 fills the
    // line with level 20 and level 20 leaves it hidden.
    if (hasNext)
        ShowLine(next, lv + 1);
}

}  // namespace qb
