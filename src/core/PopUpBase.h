#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Button;
}

namespace qb {

// A popup: a scene object that is inactive until opened and answers one key. Several may be open
// at once; the popup keeps its fields between openings.
class PopUpBase : public engine::Component {
public:
    using KeySignal = engine::Signal<const std::string&>;

    KeySignal OnClose;
    KeySignal OnOpen;

    ~PopUpBase() override;

    virtual std::string Key() const = 0;

    // Activates the popup; `callback`, when given, runs once at the next close. Opening an open
    // popup activates it again and adds a further one-shot callback.
    virtual void Open(std::function<void()> callback = {});
    // Deactivates the popup, then raises OnClose (the one-shot callbacks and the manager hear it).
    virtual void Close();

    // Buttons that close the popup; wired to Close() when the popup first becomes active (at
    // once for a button added after that).
    void AddCloseButton(engine::Button* button);

    // Expires when the popup is freed, so holders of a plain pointer can tell.

protected:
    // The popup's first activation: the close buttons are wired, then OnFirstActive runs.
    void Awake() final;
    virtual void OnFirstActive() {}

    std::vector<engine::Button*> _closeButtons;

private:
    void WireCloseButton(engine::Button& button);

    KeySignal::Id _callback = 0;  // the newest pending one-shot close callback
    bool wired_ = false;
};

}  // namespace qb
