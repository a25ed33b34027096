/*
 * Indexes popups by key and tracks which of them are open. Popups from the scene's list, the
 * sub-managers and AddPopups all pass through Register, which also connects to their signals. Open
 * only finds the popup and calls it; the popup's own OnOpen signal then leads to HandleOpen, so a
 * registered popup that is opened or closed directly is tracked just the same.
 */
#include "core/PopUpManager.h"

#include <algorithm>

#include "core/ED.h"
#include "core/PopUpSubManager.h"

namespace qb {

PopUpManager::PopUpManager(std::vector<PopUpBase*> popUps, std::vector<PopUpSubManager*> subPopUps)
    : _popUps(std::move(popUps)), _subPopUps(std::move(subPopUps)) {}

void PopUpManager::InitIfNeed() {
    if (_isInited)
        return;
    // The scene's own list goes first, so on a shared key its popup wins over a sub-manager's.
    for (PopUpBase* popUp : _popUps)
        Register(popUp, true);
    for (PopUpSubManager* sub : _subPopUps) {
        if (!sub) {
            ED::LogError("PopUpManager: an empty sub-manager entry was skipped", &Object());
            continue;
        }
        for (PopUpBase* popUp : sub->GetPopup())
            Register(popUp, false);
    }
    _isInited = true;
}

void PopUpManager::AddPopups(const std::vector<PopUpBase*>& popUps) {
    for (PopUpBase* popUp : popUps)
        Register(popUp, false);
}

void PopUpManager::Register(PopUpBase* popUp, bool quietDuplicates) {
    if (!popUp) {
        ED::LogError("PopUpManager: an empty popup entry was skipped", &Object());
        return;
    }
    const std::string key = popUp->Key();
    // Leaving before the connects below keeps a popup that is listed twice from having its signals
    // handled twice.
    if (_keyValues.count(key)) {
        // Authored content must not stop the game: the first popup of a key stays in charge.
        if (!quietDuplicates)
            ED::LogError("PopUpManager: popup key \"" + key +
                             "\" is registered twice; the first registration is kept",
                         &popUp->Object());
        return;
    }
    _keyValues.emplace(key, Registered{popUp, engine::HandleOf(popUp)});
    // The manager can be destroyed before a popup it knows (one of another scene); its handlers
    // then do nothing.
    popUp->OnOpen.Connect(engine::WhileAlive(
        this, [](PopUpManager& manager, const std::string& k) { manager.HandleOpen(k); }));
    popUp->OnClose.Connect(engine::WhileAlive(
        this, [](PopUpManager& manager, const std::string& k) { manager.HandleClose(k); }));
}

PopUpBase* PopUpManager::Lookup(const std::string& key) const {
    auto it = _keyValues.find(key);
    if (it == _keyValues.end())
        return nullptr;
    // A popup destroyed with its sub-scene is no longer there to open.
    return it->second.handle.Get();
}

void PopUpManager::Open(const std::string& popUpKey, std::function<void()> callback) {
    InitIfNeed();
    if (PopUpBase* popUp = Lookup(popUpKey))
        popUp->Open(std::move(callback));
}

void PopUpManager::HandleOpen(const std::string& key) {
    // Opening A, B, then A again leaves [A, B], though OnOpen is emitted all three times.
    if (std::find(openList.begin(), openList.end(), key) == openList.end())
        openList.push_back(key);
    OnOpen.Emit(key);
}

void PopUpManager::HandleClose(const std::string& key) {
    std::erase(openList, key);
    // With A and B open, closing A emits only OnClose; closing B emits OnCloseAll first, then
    // OnClose for B.
    if (openList.empty())
        OnCloseAll.Emit();
    OnClose.Emit(key);
}

}  // namespace qb
