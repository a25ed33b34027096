#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/PopUpBase.h"
#include "core/SingletonComponent.h"
#include "core/TypeName.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace qb {

class PopUpSubManager;

// Knows every popup of its scene by key, opens them by key, hands them out and follows which
// are open. There is no queue: each opened popup simply shows on top. Registration happens
// once, when the manager wakes (popups added to the scene later are not seen, except through
// AddPopups).
class PopUpManager : public SingletonComponent<PopUpManager> {
public:
    explicit PopUpManager(std::vector<PopUpBase*> popUps = {},
                          std::vector<PopUpSubManager*> subPopUps = {});

    PopUpBase::KeySignal OnOpen;
    PopUpBase::KeySignal OnClose;
    engine::Signal<> OnCloseAll;

    // Opens the popup registered under `popUpKey`; a key no popup answers does nothing.
    void Open(const std::string& popUpKey, std::function<void()> callback = {});

    // The popup under `popUpKey` as a T; nullptr when none is registered. A popup of another
    // type is a programming error (std::logic_error).
    template <class T>
    T* Get(const std::string& popUpKey) {
        InitIfNeed();
        PopUpBase* popUp = Lookup(popUpKey);
        if (!popUp)
            return nullptr;
        if (T* typed = dynamic_cast<T*>(popUp))
            return typed;
        throw std::logic_error("PopUpManager: the popup under \"" + popUpKey + "\" is a " +
                               TypeName(typeid(*popUp)) + ", not a " + TypeName(typeid(T)));
    }

    // Registers further popups; a key already registered is reported and the first kept.
    void AddPopups(const std::vector<PopUpBase*>& popUps);

    void InitIfNeed();

    // Keys of the open popups, in order of opening, without duplicates.
    const std::vector<std::string>& OpenList() const { return openList; }

protected:
    void SingletonAwake() override { InitIfNeed(); }

private:
    struct Registered {
        PopUpBase* popUp;
        engine::Handle<PopUpBase> handle;
    };

    // `quietDuplicates`: a key already present is skipped silently (the scene's own list, where
    // the first popup of a key wins); otherwise it is reported as an authoring error.
    void Register(PopUpBase* popUp, bool quietDuplicates);
    PopUpBase* Lookup(const std::string& key) const;
    void HandleOpen(const std::string& key);
    void HandleClose(const std::string& key);

    std::vector<PopUpBase*> _popUps;
    std::vector<PopUpSubManager*> _subPopUps;
    std::vector<std::string> openList;
    std::map<std::string, Registered> _keyValues;
    bool _isInited = false;
};

}  // namespace qb
