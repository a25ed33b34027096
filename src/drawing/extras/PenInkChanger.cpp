/*
 * Keeps the ink choice, its stored records, the toggles and the player's line in step. Awake loads
 * and repairs the records before wiring and showing the toggles, and later taps go through Choose,
 * which either selects at once or first asks for a rewarded ad. _unlockStates and _inkSelects
 * share one index, so an ink's record and its view are found by the same number. Select is the
 * path that changes the choice after loading and tells listeners.
 */
#include "drawing/extras/PenInkChanger.h"

#include <set>

#include "config/RemoteConfigDataStore.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Toggle.h"

namespace qb {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr int kDefaultFirstShow = 5;

int FirstShowLevel() {
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    return store ? store->InkSelectUIFirstShow.Value : kDefaultFirstShow;
}

}  // namespace

PenInkChanger::PenInkChanger(std::vector<InkViewData> inks) : _inkSelects(std::move(inks)) {}

void PenInkChanger::Awake() {
    LoadRecords();
    WireToggles();
    ShowToggles();
    ApplyToLine();
    // A fetch may change the first-show level after the player was checked against it. If the last
    // level was 4 and the threshold drops from 5 to 3, this shows the bar without waiting for
    // another level. asked_ guards against using lastLevel_ before ShowIfNeed has set it.
    if (RemoteConfigDataStoreBase* store = RemoteConfigDataStoreBase::Instance())
        fetchedId_ = store->OnFetched.Connect([this, self = engine::HandleOf(this)] {
            if (self.Get() && asked_)
                ShowIfNeed(lastLevel_);
        });
    Object().SetActive(false);  // hidden until the player reaches the first-show level
}

void PenInkChanger::OnDestroy() {
    if (RemoteConfigDataStoreBase* store = RemoteConfigDataStoreBase::Instance();
        store && fetchedId_)
        store->OnFetched.Disconnect(fetchedId_);
}

void PenInkChanger::LoadRecords() {
    _unlockStates.clear();
    std::set<std::string> seen;
    // Adds one record per view, even for a repeated key, so that the indices of both lists stay
    // aligned.
    for (const InkViewData& ink : _inkSelects) {
        if (!seen.insert(ink.Key).second)
            engine::Log::Error("PenInkChanger: two inks share the key \"" + ink.Key +
                               "\"; they share one record");
        _unlockStates.emplace_back(ink.Key);
    }
    if (_unlockStates.empty())
        return;
    // The first ink is the free one; a player always has an ink to draw with.
    InkData& first = _unlockStates.front();
    // Remembered because the unlock below is made in memory only; the loop further down uses it to
    // decide whether ink 0 must be saved.
    const bool firstWasUnlocked = first.IsUnlocked;
    first.IsUnlocked = true;
    // Exactly one unlocked ink is selected: the first stored one that is owned, else the first.
    std::size_t chosen = kNone;
    // If inks 1 and 2 are both stored as selected but only 2 is unlocked, chosen becomes 2 and the
    // flag of ink 1 is cleared below.
    for (std::size_t i = 0; i < _unlockStates.size(); ++i)
        if (_unlockStates[i].IsSelected && _unlockStates[i].IsUnlocked && chosen == kNone)
            chosen = i;
    if (chosen == kNone)
        chosen = 0;
    for (std::size_t i = 0; i < _unlockStates.size(); ++i) {
        InkData& record = _unlockStates[i];
        const bool selected = i == chosen;
        // Writes only the records that differ from the store. When every stored flag is 0, just
        // ink 0 is saved, now unlocked and selected.
        const bool changed = record.IsSelected != selected || (i == 0 && !firstWasUnlocked);
        record.IsSelected = selected;
        if (changed)
            record.Save();
    }
}

void PenInkChanger::WireToggles() {
    for (std::size_t i = 0; i < _inkSelects.size(); ++i) {
        engine::Toggle* toggle = _inkSelects[i].Toggle;
        if (!toggle)
            continue;
        toggle->onValueChanged.AddListener([this, i, self = engine::HandleOf(this)](bool on) {
            // Choosing an ink also turns another toggle off; only the one turning on is a choice.
            if (self.Get() && on)
                Choose(i);
        });
    }
}

void PenInkChanger::ShowToggles() {
    const std::size_t selected = SelectedIndex();
    // The chosen toggle first: in a group it turns the others off. Every toggle is set, even to
    // the state it has, so that its mark follows (a toggle may have woken before its mark was
    // given).
    if (selected != kNone && _inkSelects[selected].Toggle)
        _inkSelects[selected].Toggle->SetIsOn(true, false);
    for (std::size_t i = 0; i < _inkSelects.size(); ++i) {
        const InkViewData& ink = _inkSelects[i];
        if (ink.AdIcon)
            ink.AdIcon->SetActive(!_unlockStates[i].IsUnlocked);
        if (ink.Toggle && i != selected)
            ink.Toggle->SetIsOn(false, false);
    }
}

std::size_t PenInkChanger::SelectedIndex() const {
    for (std::size_t i = 0; i < _unlockStates.size(); ++i)
        if (_unlockStates[i].IsSelected)
            return i;
    return kNone;
}

void PenInkChanger::ShowIfNeed(int level) {
    asked_ = true;
    lastLevel_ = level;
    // This only ever shows the bar: a later call with a lower level does not hide it.
    if (level >= FirstShowLevel())
        Object().SetActive(true);
}

void PenInkChanger::Choose(std::size_t index) {
    if (index >= _unlockStates.size())
        return;
    if (_unlockStates[index].IsUnlocked) {
        Select(index);
        return;
    }
    // The toggle already flipped on the tap; the old ink stays until the reward arrives.
    ShowToggles();
    // The answer may come after this object is gone, so the handle is checked before any member is
    // touched. Without a reward nothing changes, as the toggles are already back on the old ink.
    RewardedAd::Show(rewardedAd_, [this, index, self = engine::HandleOf(this)](bool success) {
        if (!self.Get() || !success)
            return;
        // Unlocking comes first so that a selected ink is also an unlocked one in the store;
        // LoadRecords would drop a selected ink that is still locked.
        Unlock(index);
        Select(index);
    });
}

void PenInkChanger::Unlock(std::size_t index) {
    InkData& record = _unlockStates[index];
    if (record.IsUnlocked)
        return;
    record.IsUnlocked = true;
    record.Save();
}

void PenInkChanger::Select(std::size_t index) {
    const std::size_t previous = SelectedIndex();
    if (previous != index) {
        for (std::size_t i = 0; i < _unlockStates.size(); ++i) {
            InkData& record = _unlockStates[i];
            // Going from ink 0 to ink 2 writes records 0 and 2 and skips ink 1.
            if (record.IsSelected == (i == index))
                continue;
            record.IsSelected = i == index;
            record.Save();
        }
    }
    // Runs even when the choice is unchanged, so the marks match the records after any tap.
    ShowToggles();
    if (previous != index) {
        // The line is updated before the signal, so listeners find it already in the new ink.
        ApplyToLine();
        OnInkChanged.Emit(SelectedStyle());
    }
}

InkStyle PenInkChanger::SelectedStyle() const {
    const std::size_t selected = SelectedIndex();
    // With no selection or no sample line the default InkStyle is used.
    if (selected == kNone || !_inkSelects[selected].Line)
        return {};
    const engine::LineRenderer& line = *_inkSelects[selected].Line;
    return {line.color, line.width};
}

std::string PenInkChanger::SelectedKey() const {
    const std::size_t selected = SelectedIndex();
    return selected == kNone ? std::string() : _unlockStates[selected].Key;
}

// May be called before Awake: with no records yet the line gets the default style, and Awake
// applies the stored ink afterwards. A null target stops the updates.
void PenInkChanger::SetLineTarget(engine::LineRenderer* line) {
    _lineDrawer = line;
    ApplyToLine();
}

void PenInkChanger::ApplyToLine() const {
    if (!_lineDrawer)
        return;
    const InkStyle style = SelectedStyle();
    _lineDrawer->color = style.color;
    _lineDrawer->width = style.width;
}

}  // namespace qb
