#include "core/PopUpBase.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

namespace qb {

PopUpBase::~PopUpBase() = default;

void PopUpBase::Open(std::function<void()> callback) {
    Object().SetActive(true);
    if (callback) {
        auto id = std::make_shared<KeySignal::Id>(0);
        *id = OnClose.Connect([this, id, callback = std::move(callback)](const std::string&) {
            // Removed before it runs, so a callback that throws still runs only once.
            OnClose.Disconnect(*id);
            callback();
        });
        _callback = *id;
    }
    OnOpen.Emit(Key());
}

void PopUpBase::Close() {
    Object().SetActive(false);
    OnClose.Emit(Key());
}

void PopUpBase::AddCloseButton(engine::Button* button) {
    if (!button)
        return;
    _closeButtons.push_back(button);
    if (wired_)
        WireCloseButton(*button);
}

void PopUpBase::Awake() {
    wired_ = true;
    for (engine::Button* button : _closeButtons)
        if (button)
            WireCloseButton(*button);
    OnFirstActive();
}

void PopUpBase::WireCloseButton(engine::Button& button) {
    // The virtual Close, so a popup's own closing steps run; the button may outlive the popup.
    button.onClick.AddListener([this, self = engine::HandleOf(this)] {
        if (self.Get())
            Close();
    });
}

}  // namespace qb
