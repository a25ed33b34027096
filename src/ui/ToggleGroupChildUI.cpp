#include "ui/ToggleGroupChildUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace qb {

void ToggleGroupChildUI::SetState(bool isOn) {
    IsOn = isOn;
    if (_onObj)
        _onObj->SetActive(isOn);
    if (_offObj)
        _offObj->SetActive(!isOn);
}

void ToggleGroupChildUI::Start() {
    if (!_btn)
        return;
    // The button is usually this tab's own child, but it may be destroyed first.
    button_ = engine::ObjectHandle(&_btn->Object());
    clickListener_ = _btn->onClick.AddListener([this] { OnTap.Emit(); });
}

void ToggleGroupChildUI::OnDestroy() {
    // Only a button still on its live object is touched; a freed one is never dereferenced.
    engine::GameObject* object = button_.Get();
    if (object && object->GetComponent<engine::Button>() == _btn)
        _btn->onClick.RemoveListener(clickListener_);
}

}  // namespace qb
