/*
 * Connects the button on the same object to Open(), which tells the listeners only after the
 * opener has accepted the address. Without a button nothing is connected, but code can still call
 * Open().
 */
#include "ui/UrlLink.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"

namespace qb {

void UrlLink::Awake() {
    auto* button = Object().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("UrlLink on " + Object().Name() + ": no button to click");
        return;
    }
    clickListener_ = button->onClick.AddListener([this] { Open(); });
}

void UrlLink::OnDestroy() {
    // The button is looked up again rather than kept; an id of 0 is what remains when Awake()
    // found none.
    if (auto* button = Object().GetComponent<engine::Button>(); button && clickListener_)
        button->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

bool UrlLink::Open() {
    if (!opener_) {
        engine::Log::Error("UrlLink on " + Object().Name() + ": no URL opener; the link is inert");
        return false;
    }
    // The opener logs the refusal; the address stays out of the log.
    if (!opener_->Open(_url))
        return false;
    OnClickLink.Emit();
    return true;
}

}  // namespace qb
