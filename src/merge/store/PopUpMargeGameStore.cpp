#include "merge/store/PopUpMargeGameStore.h"

#include "core/PopUpManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "ui/ToggleGroupUI.h"

namespace qb {

engine::GameObject* PopUpMargeGameStore::TabContent(int index) const {
    if (index < 0 || index >= kTabCount)
        return nullptr;
    return _tabs[index];
}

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
    activeTab_ = index;
    for (int i = 0; i < kTabCount; ++i)
        if (_tabs[i])
            _tabs[i]->SetActive(i == index);
}

void PopUpMargeGameStore::OnFirstActive() {
    if (!toggleGroupUI) {
        ShowTab(activeTab_);
        return;
    }
    moveListener_ = toggleGroupUI->OnMove.Subscribe(
        engine::WhileAlive(this, [](PopUpMargeGameStore& s, int index) { s.ShowTab(index); }));
    toggleGroupUI->_activeIndex = activeTab_;
    toggleGroupUI->Init();
    tabsWired_ = true;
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
    store->ChangeTab(index);
    store->Open();
    return true;
}

}  // namespace qb
