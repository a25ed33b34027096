/*
 * Runs a timed chest on the merge board and two popups that hand out rewards. The chest counts
 * down on each update and asks its cell to clear itself at zero; a tap passes the cell's callbacks
 * to the chest popup, which takes merge cash before it calls the cell's open. The offline bonus
 * popup is given an amount and a time, then pays merge coins once per activation, single from the
 * close button or double after a rewarded ad. Buttons are wired in OnFirstActive, while OnEnable
 * refreshes what each showing needs.
 */
#include "merge/store/MergeStorePopUps.h"

#include "ads/AdInitBase.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/store/MergeStoreContents.h"

namespace qb {

void CashChest::Awake() {
    // Taken from maxTimer, not the field's default, so a chest set up with another length gets its
    // full time.
    timer = maxTimer;
    if (_button)
        _button->onClick.AddListener(engine::WhileAlive(this, [](CashChest& c) { c.OnClick(); }));
}

bool CashChest::Tick(float dt) {
    // Remembered before the subtraction so that only the tick that crosses zero returns true: 0.01
    // s left and a dt of 0.016 gives true, and the next tick gives false.
    const bool wasLeft = timer > 0.0f;
    timer -= dt;
    if (_timerText)
        _timerText->text = MergeStoreRules::ChestTimeText(timer);
    // The gauge is drawn by width: 150 s left of 300 gives half of _timerWidth.
    if (_timerImage)
        _timerImage->Object().Transform().sizeDelta.x =
            _timerWidth * MergeStoreRules::ChestFill(timer, maxTimer);
    return wasLeft && timer <= 0.0f;
}

void CashChest::Update() {
    // Tick stands first in the condition so the countdown and labels move on even when no remove
    // callback is bound.
    if (Tick(engine::Engine::Current().Time().deltaTime) && cell.remove)
        cell.remove();  // clears the cell, and this panel with it
}

void CashChest::OnClick() {
    PopUpManager* popUps = PopUpManager::Instance();
    auto* popUp =
        popUps ? popUps->Get<PopUpMargeGameCashChest>(PopUpMargeGameCashChest::kKey) : nullptr;
    if (!popUp) {
        engine::Log::Error("CashChest: no cash chest popup; the chest stays closed");
        return;
    }
    // The popup keeps its own copy of the callbacks, not a pointer to this chest, which can run
    // out while the popup is open. They must be set before Open, as the one popup serves whichever
    // chest was tapped last.
    popUp->SetGrid(cell);
    popUp->Open();
}

void PopUpMargeGameCashChest::OnFirstActive() {
    if (_openButton)
        _openButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameCashChest& p) { p.OnOpenButton(); }));
}

void PopUpMargeGameCashChest::OnEnable() {
    if (!Models::HasModel<ModelMergeGame>())
        return;
    ModelMergeGame& game = Models::GetModel<ModelMergeGame>();
    const std::vector<std::string>& kinds = game.GetLvSetting().popKinds;
    // Image i shows kind i at the given level. An image with no matching kind, or whose kind has
    // no settings, is hidden: three images over two kinds leave the third one off.
    const auto show = [&](std::vector<engine::Image*>& images, int lv) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            if (!images[i])
                continue;
            const ModelObjectData* data =
                i < kinds.size() ? game.GetObjectDatas().GetSetting(kinds[i]) : nullptr;
            images[i]->Object().SetActive(data != nullptr);
            if (data)
                images[i]->sprite = data->SpriteOf(lv);
        }
    };
    show(_images1, 2);
    show(_images2, 4);
    show(_images3, 5);
}

void PopUpMargeGameCashChest::OnOpenButton() {
    // Asked again at the press because the chest may have vanished since the popup opened. It must
    // come before TryUse, or cash would be spent on an empty cell; an unbound callback counts as
    // no chest.
    if (!cell_.holdsChest || !cell_.holdsChest()) {
        Close();
        return;
    }
    ModelWallet* wallet =
        Models::HasModel<ModelWallet>() ? &Models::GetModel<ModelWallet>() : nullptr;
    if (wallet && wallet->TryUse(CurrencyKind::MergeCash, Cost)) {
        Close();
        if (cell_.open)
            cell_.open();
        return;
    }
    // Reached when the cash is short and also when there is no wallet model; nothing has been
    // spent on this path.
    if (openOffer)
        openOffer();
    Close();
}

void PopUpMargeGameOfflineBonus::OnFirstActive() {
    if (_closeButton)
        _closeButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameOfflineBonus& p) { p.CoinGet(1); }));
    if (_rewardButton)
        _rewardButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameOfflineBonus& p) { p.OnRewardButton(); }));
}

void PopUpMargeGameOfflineBonus::OnEnable() {
    // Arms the payment again for this showing; otherwise a popup that had paid once would ignore
    // every later CoinGet.
    paid_ = false;
}

void PopUpMargeGameOfflineBonus::SetCoin(double value) {
    // Negative amounts become 0, and so does NaN, since its comparison is false.
    coin = value > 0.0 ? value : 0.0;
    if (_coinText)
        _coinText->text = WalletView::GetString(coin);
}

void PopUpMargeGameOfflineBonus::SetTime(int minutes) {
    const std::string text = MergeStoreRules::OfflineTimeText(minutes);
    if (_timeText)
        _timeText->text = text;
    if (_timeText2)
        _timeText2->text = text;
    if (_timeFillImage)
        _timeFillImage->Object().Transform().sizeDelta.x =
            _timeFillWidth * MergeStoreRules::OfflineFill(minutes);
}

void PopUpMargeGameOfflineBonus::CoinGet(int times) {
    if (paid_)
        return;
    // Set before the wallet is touched, so of a close tap and an ad reward within one showing only
    // the first pays.
    paid_ = true;
    const double add = coin * times;
    if (Models::HasModel<ModelWalletDouble>() && add > 0.0) {
        ModelWalletDouble& coins = Models::GetModel<ModelWalletDouble>();
        // Read before Add, so the icon effect receives the balance from before the payment; a coin
        // of 500 with times 2 then adds 1000.
        const double before = coins.GetCount(CurrencyKindDouble::MergeCoin);
        coins.Add(CurrencyKindDouble::MergeCoin, add);
        RunIconEffect("merge_coin", &Object(), before, add, 30);
    }
    Close();
}

void PopUpMargeGameOfflineBonus::OnRewardButton() {
    std::shared_ptr<AdInitBase> ads = Locator::Resolve<AdInitBase>();
    if (!ads) {
        engine::Log::Error("PopUpMargeGameOfflineBonus: no ad service; the bonus stays single");
        // The popup stays open and unpaid here, so the close button can still pay the single
        // bonus.
        return;
    }
    ads->ShowRewarded(
        kAdRewardName, 1,
        engine::WhileAlive(this,
                           [](PopUpMargeGameOfflineBonus& p, const std::string& name, int) {
                               // The doubled payment hangs on this callback alone; a reward
                               // reported under another name pays nothing.
                               if (name == kAdRewardName)
                                   p.CoinGet(2);
                           }),
        {}, {}, {});
}

}  // namespace qb
