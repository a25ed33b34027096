/*
 * Switches the store's pages and runs its free-cash offer. A tab choice ends in ShowTab, either
 * directly or through the toggle group's move signal once OnFirstActive has subscribed to it. The
 * offer goes from the button to a rewarded ad, and its callback pays the wallet and records the
 * ad. CheckAd copies the saved window into adNum and lastTime_, from which Update draws the
 * countdown, so it has to run after each change to the saved window.
 */
#include "merge/store/PopUpMargeGameStore.h"

#include "ads/AdInitBase.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWallet.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/store/MergeStoreContents.h"
#include "ui/ToggleGroupUI.h"

namespace qb {

engine::GameObject* PopUpMargeGameStore::TabContent(int index) const {
    if (index < 0 || index >= kTabCount)
        return nullptr;
    return _tabs[index];
}

// Which path is taken depends on whether OnFirstActive has run. Before that nothing listens to the
// group, so the page is switched directly; afterwards the tap goes through the group, which keeps
// the strip and the page in step.
void PopUpMargeGameStore::ChangeTab(int index) {
    if (index < 0 || index >= kTabCount) {
        engine::Log::Error("PopUpMargeGameStore: no tab " + std::to_string(index) +
                           "; the store stays on tab " + std::to_string(activeTab_));
        return;
    }
    if (toggleGroupUI && tabsWired_) {
        toggleGroupUI->OnTap(index);  // the group's move shows the page
        return;
    }
    if (toggleGroupUI)
        toggleGroupUI->_activeIndex = index;  // the group starts on it when first shown
    ShowTab(index);
}

void PopUpMargeGameStore::ShowTab(int index) {
    // Stored even if that page is null, because OnFirstActive later starts the group from this
    // value.
    activeTab_ = index;
    for (int i = 0; i < kTabCount; ++i)
        if (_tabs[i])
            _tabs[i]->SetActive(i == index);
}

void PopUpMargeGameStore::OnFirstActive() {
    if (adCashButton)
        adCashButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameStore& s) { s.OnAdCashButton(); }));
    // Without a tab strip the store still shows the page chosen so far.
    if (!toggleGroupUI) {
        ShowTab(activeTab_);
        return;
    }
    moveListener_ = toggleGroupUI->OnMove.Subscribe(
        engine::WhileAlive(this, [](PopUpMargeGameStore& s, int index) { s.ShowTab(index); }));
    // Carries over a choice made before the first showing: a store first opened through OpenCity
    // starts on tab 1. It is set before Init so the group has it when it starts.
    toggleGroupUI->_activeIndex = activeTab_;
    toggleGroupUI->Init();
    // Set last, so ChangeTab sends taps to the group only once it is subscribed and initialised.
    tabsWired_ = true;
}

void PopUpMargeGameStore::OnEnable() {
    // The ad window and the unlock switches are read again at each activation, so changes made
    // while the store was closed show up here.
    CheckAd();
    for (engine::GameObject* o : _expertObjs)
        if (o)
            o->SetActive(MergeGameConstant::MergeExpertEnable());
    for (engine::GameObject* o : _cityObjs)
        if (o)
            o->SetActive(MergeGameConstant::MergeCityEnable());
    // Without a game model this is false, and the "later" object takes the offer's place.
    const bool tickets = Models::HasModel<ModelMergeGame>() &&
                         Models::GetModel<ModelMergeGame>().IsGiftTicketPopView();
    if (_giftTicketObj)
        _giftTicketObj->SetActive(tickets);
    if (_giftTicketLaterObj)
        _giftTicketLaterObj->SetActive(!tickets);
}

void PopUpMargeGameStore::Update() {
    if (!adTimeText)
        return;
    // Built from the values CheckAd cached, so the save store is not read on each update. With no
    // ads counted there is no running window, and the label stays blank.
    const MergeStoreRules::CashAdState state{adNum, lastTime_};
    adTimeText->text = adNum > 0 ? MergeStoreRules::AdTimeLeft(
                                       state, engine::Engine::Current().Clock().Now(), Window())
                                 : std::string();
}

void PopUpMargeGameStore::CheckAd() {
    const MergeStoreRules::CashAdState state =
        MergeStoreRules::CheckAd(engine::Engine::Current().Clock().Now(), Window(), adMaxNum);
    adNum = state.adNum;
    lastTime_ = state.lastTime;
    // The grey cover and the button's interactable flag come from the same test, so they are
    // always opposite.
    if (adGrayImage)
        adGrayImage->SetActive(!MergeStoreRules::CanWatch(state, adMaxNum));
    if (adCashButton)
        adCashButton->interactable = MergeStoreRules::CanWatch(state, adMaxNum);
    if (adCashText)
        adCashText->text =
            MergeStoreRules::Format(Localizer::Data().Localize("merge_store_ad"),
                                    {std::to_string(adNum), std::to_string(adMaxNum)});
}

void PopUpMargeGameStore::OnAdCashButton() {
    // Checked again at the tap, because the window may have passed since the last check and freed
    // its ads.
    CheckAd();
    if (adNum >= adMaxNum)
        return;
    std::shared_ptr<AdInitBase> ads = Locator::Resolve<AdInitBase>();
    if (!ads) {
        engine::Log::Error("PopUpMargeGameStore: no ad service; no free cash");
        return;
    }
    ads->ShowRewarded(MergeStoreRules::kAdRewardName, 1,
                      engine::WhileAlive(this, [](PopUpMargeGameStore& s, const std::string& name,
                                                  int) { s.OnAdRewarded(name); }),
                      {}, {}, {});
}

void PopUpMargeGameStore::OnAdRewarded(const std::string& rewardName) {
    // With no wallet to pay into, the reward is dropped before anything is recorded, so it uses up
    // none of the window's ads.
    if (rewardName != MergeStoreRules::kAdRewardName || !Models::HasModel<ModelWallet>())
        return;
    // The count is read again after the ad, and a reward that arrives with the window already full
    // pays nothing.
    CheckAd();
    if (adNum >= adMaxNum)
        return;
    ModelWallet& wallet = Models::GetModel<ModelWallet>();
    // Taken before Add because the effect is given the old balance together with the amount added.
    const double before = wallet.GetCount(CurrencyKind::MergeCash);
    wallet.Add(CurrencyKind::MergeCash, MergeStoreRules::kAdCash);
    RunIconEffect("merge_cash", adCashButton ? &adCashButton->Object() : &Object(), before,
                  MergeStoreRules::kAdCash, MergeStoreRules::kAdCash);
    MergeStoreRules::RecordAd(engine::Engine::Current().Clock().Now(), Window(), adMaxNum);
    // RecordAd changes only the saved values; this brings the fields and widgets into line. After
    // the third reward of three, adNum is 3 and the button turns grey.
    CheckAd();
}

PopUpMargeGameStore* PopUpMargeGameStore::Find() {
    PopUpManager* popUps = PopUpManager::Instance();
    return popUps ? popUps->Get<PopUpMargeGameStore>(kKey) : nullptr;
}

bool PopUpMargeGameStore::OpenOn(int index) {
    PopUpMargeGameStore* store = Find();
    if (!store) {
        engine::Log::Error(std::string("PopUpMargeGameStore: no store under \"") + kKey +
                           "\" to open on tab " + std::to_string(index));
        return false;
    }
    // The tab is chosen before Open so the right page is already active when the store appears. An
    // index out of range is logged by ChangeTab, and the store then opens on its current tab.
    store->ChangeTab(index);
    store->Open();
    return true;
}

}  // namespace qb
