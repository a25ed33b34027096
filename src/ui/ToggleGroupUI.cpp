/*
 * Keeps one tab of a strip on and tells listeners when that changes. Init() wires each tab's tap
 * to OnTap() and then runs OnTap() itself for the starting tab, so start-up and player taps share
 * one path. OnTap() changes the looks but not the pages; a listener does that through
 * SetActiveTab(). Listeners must be connected before Init() to hear the first tab.
 */
#include "ui/ToggleGroupUI.h"

#include <string>

#include "core/ED.h"
#include "engine/GameObject.h"
#include "ui/ToggleGroupChildUI.h"

namespace qb {

bool ToggleGroupUI::HasToggle(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < _toggles.size() && _toggles[i];
}

void ToggleGroupUI::DisconnectTaps() {
    for (Tap& tap : taps_) {
        engine::GameObject* object = tap.object.Get();
        if (!object)
            continue;
        // The handle proves only that the object lives, so the component is matched by address and
        // the stored pointer is never dereferenced.
        for (ToggleGroupChildUI* live : object->GetComponents<ToggleGroupChildUI>())
            if (live == tap.toggle)
                live->OnTap.Disconnect(tap.id);
    }
    taps_.clear();
}

void ToggleGroupUI::OnDestroy() {
    DisconnectTaps();
}

void ToggleGroupUI::Init() {
    DisconnectTaps();
    if (!HasToggle(_activeIndex)) {
        ED::LogError("ToggleGroupUI: initial tab " + std::to_string(_activeIndex) +
                     " does not exist; starting on the first tab");
        // With no tabs at all, index 0 fails too: OnTap() below logs it and _activeIndex stays -1.
        _activeIndex = 0;
    }
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        ToggleGroupChildUI* toggle = _toggles[i];
        if (!toggle)
            continue;
        const int index = static_cast<int>(i);
        toggle->SetState(index == _activeIndex);
        Tap tap;
        tap.object = engine::ObjectHandle(&toggle->Object());
        tap.toggle = toggle;
        tap.id = toggle->OnTap.Connect([this, index] { OnTap(index); });
        taps_.push_back(std::move(tap));
    }
    const int initial = _activeIndex;
    // With no tab active, OnTap() cannot take the initial tab for a repeat and return early.
    _activeIndex = -1;
    OnTap(initial);
}

void ToggleGroupUI::OnTap(int i) {
    if (i == _activeIndex)
        return;
    if (!HasToggle(i)) {
        ED::LogError("ToggleGroupUI: no tab " + std::to_string(i));
        return;
    }
    if (HasToggle(_activeIndex))
        _toggles[_activeIndex]->SetState(false);
    _toggles[i]->SetState(true);
    // Set before the signals go out, so listeners already see the new index.
    _activeIndex = i;
    OnMove.Emit(i);
    int mode = i;
    if (static_cast<std::size_t>(i) < _modeIndex.size())
        mode = _modeIndex[i];
    else
        ED::LogError("ToggleGroupUI: tab " + std::to_string(i) +
                     " has no mode; its index stands in for it");
    OnStateChanged.Emit(mode);
}

void ToggleGroupUI::SetWidth(float width) {
    for (std::size_t i = 0; i < _contents.size(); ++i) {
        engine::GameObject* page = _contents[i];
        if (!page)
            continue;
        // At a width of 1080, page 2 sits at x = 2160.
        page->Transform().anchoredPosition.x = static_cast<float>(i) * width;
        page->Transform().sizeDelta.x = width;
    }
}

void ToggleGroupUI::SetActiveTab(int idx, bool isActive) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _contents.size() || !_contents[idx])
        return;
    _contents[idx]->SetActive(isActive);
}

}  // namespace qb
