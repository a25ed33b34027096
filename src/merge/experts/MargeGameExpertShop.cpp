/*
 * Runs the expert draws of the shop and keeps their buttons, prices and countdown up to date. A
 * coin draw goes from OnGachaButton through the payment to Gacha; the ad draw goes from OnAdButton
 * to the ad service and reaches Gacha only when OnAdRewarded is called back. Gacha adds the expert
 * and refreshes the buttons through CheckComplete and CheckCoin. openTime and isAdActive carry the
 * state of the ad draw: CheckAd sets both from the stored time, and Update watches for the moment
 * the draw opens.
 */
#include "merge/experts/MargeGameExpertShop.h"

#include <memory>

#include "ads/AdInitBase.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "merge/experts/MergeExpertAdDraw.h"
#include "merge/experts/MergeExpertText.h"
#include "merge/experts/MergeGameExpertGachaItem.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/experts/PopUpMargeGameGetExpert.h"

namespace qb {

ModelMergeGameExpert& MargeGameExpertShop::Model() {
    if (!_modelMergeExpert)
        _modelMergeExpert = &Models::GetModel<ModelMergeGameExpert>();
    return *_modelMergeExpert;
}

ModelWalletDouble& MargeGameExpertShop::Wallet() {
    if (!_modelWalletDouble)
        _modelWalletDouble = &Models::GetModel<ModelWalletDouble>();
    return *_modelWalletDouble;
}

MargeGameExpertShop::TimePoint MargeGameExpertShop::Now() {
    return engine::Engine::Current().Clock().Now();
}

void MargeGameExpertShop::Start() {
    for (int i = 0; i < kExpertRareCount; ++i) {
        MergeGameExpertGachaItem* item = _contentsList[static_cast<std::size_t>(i)];
        // Slots may be left unset; the index still has to match the rarity's position in
        // rareritys, so a gap is skipped and not closed up.
        if (!item)
            continue;
        item->OnClick =
            engine::WhileAlive(this, [i](MargeGameExpertShop& s) { s.OnGachaButton(i); });
        const MergeGameExpertRare rare =
            ModelMergeGameExpert::rareritys[static_cast<std::size_t>(i)];
        item->SetRarity(MergeExpertText::RarityName(rare), Model().RareColor(rare));
    }
    CheckAd();
    if (adCashButton)
        adCashButton->OnClick =
            engine::WhileAlive(this, [](MargeGameExpertShop& s) { s.OnAdButton(); });
}

void MargeGameExpertShop::OnEnable() {
    CheckComplete();
    CheckAd();
    // Wallet changes from any source regray the buttons while the shop is enabled. OnDisable
    // clears the bag, so enabling again does not stack a second subscription.
    subscriptions_ += Wallet().OnValueChanged.Subscribe(engine::WhileAlive(
        this, [](MargeGameExpertShop& s, CurrencyKindDouble, double, double) { s.CheckCoin(); }));
}

void MargeGameExpertShop::OnDisable() {
    subscriptions_.Clear();
}

// Works only while the ad draw is closed. Once openTime has come, CheckAd sets isAdActive and
// later frames return at the first test; until then each frame rewrites the countdown.
void MargeGameExpertShop::Update() {
    if (isAdActive)
        return;
    const TimePoint now = Now();
    if (MergeExpertAdDraw::IsActive(openTime, now)) {
        CheckAd();
        return;
    }
    if (adTimeText)
        adTimeText->text = MergeExpertAdDraw::RemainingText(openTime, now);
}

void MargeGameExpertShop::OnGachaButton(int i) {
    if (i < 0 || i >= kExpertRareCount)
        return;
    // The draw happens only after a successful payment. The range check above protects the
    // rareritys lookup that follows.
    if (!Model().TryPayGacha(i, Wallet()))
        return;
    Gacha(ModelMergeGameExpert::rareritys[static_cast<std::size_t>(i)]);
}

void MargeGameExpertShop::OnAdButton() {
    if (!isAdActive)
        return;
    std::shared_ptr<AdInitBase> ads = Locator::Resolve<AdInitBase>();
    // Without an ad service the draw stays open, since only OnAdRewarded moves the opening time.
    if (!ads) {
        engine::Log::Error("MargeGameExpertShop: no ad service; the ad draw waits");
        return;
    }
    ads->ShowRewarded(MergeExpertAdDraw::kRewardName, 1,
                      engine::WhileAlive(this, [](MargeGameExpertShop& s, const std::string& name,
                                                  int) { s.OnAdRewarded(name); }),
                      {}, {}, {});
}

void MargeGameExpertShop::OnAdRewarded(const std::string& rewardName) {
    // Testing isAdActive again here limits one opening to one draw: a repeated reward call finds
    // the draw already closed by the first.
    if (rewardName != MergeExpertAdDraw::kRewardName || !isAdActive)
        return;
    Gacha(MergeGameExpertRare::Common);
    openTime = MergeExpertAdDraw::NextOpenTime(Now());
    // Saving must come before CheckAd, which reloads openTime from the store; the other way round
    // it would read the old time and leave the draw open.
    MergeExpertAdDraw::SaveOpenTime(openTime);
    CheckAd();
}

int MargeGameExpertShop::Gacha(MergeGameExpertRare rarerity) {
    const std::vector<int> list = Model().CheckList(rarerity);
    if (list.empty())
        return ModelMergeGameExpert::kEmpty;
    engine::Random& rng = engine::Engine::Current().Rng();
    // The indexing relies on Range leaving out its upper bound: three candidates ask for Range(0,
    // 3) and use index 0, 1 or 2. The empty list was turned away above, so there is at least one.
    const int id = list[static_cast<std::size_t>(rng.Range(0, static_cast<int>(list.size())))];
    PopUpManager* popUps = PopUpManager::Instance();
    auto* popUp =
        popUps ? popUps->Get<PopUpMargeGameGetExpert>(PopUpMargeGameGetExpert::kKey) : nullptr;
    if (popUp) {
        popUp->SetData(id);
        popUp->Open();
    } else {
        engine::Log::Error(
            "MargeGameExpertShop: no popup under \"GET_EXPERT\"; the expert is "
            "still gained");
    }
    // The expert is added whether or not a popup was found. The refreshes come afterwards because
    // the addition may empty the pool and so hide its button.
    Model().AddExpert(id, ModelMergeGameExpert::GachaSource(rarerity));
    CheckComplete();
    CheckCoin();
    return id;
}

void MargeGameExpertShop::CheckComplete() {
    // Stays true only if no rarity has a candidate left. A rarity without a slot still counts,
    // because its pool is checked before the slot is.
    bool all = true;
    for (int i = 0; i < kExpertRareCount; ++i) {
        const bool left =
            !Model()
                 .CheckList(ModelMergeGameExpert::rareritys[static_cast<std::size_t>(i)])
                 .empty();
        all = all && !left;
        if (MergeGameExpertGachaItem* item = _contentsList[static_cast<std::size_t>(i)])
            item->Object().SetActive(left);
    }
    if (adCashButton)
        adCashButton->Object().SetActive(!Model().CheckList(MergeGameExpertRare::Common).empty());
    if (_completeObj)
        _completeObj->SetActive(all);
}

void MargeGameExpertShop::CheckAd() {
    // One reading of the clock serves both calls. With nothing stored LoadOpenTime returns this
    // same now, and IsActive accepts equal times, so a first visit finds the draw open.
    const TimePoint now = Now();
    openTime = MergeExpertAdDraw::LoadOpenTime(now);
    isAdActive = MergeExpertAdDraw::IsActive(openTime, now);
    if (adGrayImage)
        adGrayImage->SetActive(!isAdActive);
    if (adTimeText) {
        adTimeText->Object().SetActive(!isAdActive);
        if (!isAdActive)
            adTimeText->text = MergeExpertAdDraw::RemainingText(openTime, now);
    }
    if (adImage)
        adImage->SetActive(isAdActive);
    CheckCoin();
}

void MargeGameExpertShop::CheckCoin() {
    const double coins = Wallet().GetCount(CurrencyKindDouble::MergeCoin);
    for (int i = 0; i < kExpertRareCount; ++i) {
        MergeGameExpertGachaItem* item = _contentsList[static_cast<std::size_t>(i)];
        if (!item)
            continue;
        const double cost = Model().GetCoin(i);
        item->SetCost(WalletView::GetString(cost));
        // A balance equal to the price leaves the button lit.
        item->SetGray(coins < cost);
        const MergeGameExpertRare rare =
            ModelMergeGameExpert::rareritys[static_cast<std::size_t>(i)];
        item->SetRarity(MergeExpertText::RarityName(rare), Model().RareColor(rare));
    }
}

}  // namespace qb
