#pragma once

#include <string>

#include "core/GameStores.h"
#include "core/ISavableModel.h"
#include "engine/Log.h"
#include "engine/Signal.h"

namespace qb {

// A settings switch as the merge mode last saw it: NotSelected (0), On (1) or Off (2), kept as an
// int in the preferences store beside the switch itself, so the merge mode follows the switch
// only when it opens. `State` is an enumeration with those three values.
template <class State>
class SwitchStateModel : public ISavableModel {
public:
    bool IsLoaded() const override { return isLoaded_; }
    bool LoadFirst() const override { return true; }
    // Loads once: a state set in memory after the first load survives a second call.
    void Load() override {
        if (isLoaded_)
            return;
        stored_ = GameStores::Prefs().GetInt(saveKey_, stored_);
        isLoaded_ = true;
        OnLoaded();
    }
    void Save() override { GameStores::Prefs().SetInt(saveKey_, stored_); }
    nlohmann::json SavedState() const override { return {{saveKey_, stored_}}; }

    State ActiveState() const { return activeState_; }
    // On for true, Off for false; notifies only when the state changes.
    void SetActive(bool isActive) {
        const State next = isActive ? State::On : State::Off;
        if (next == activeState_)
            return;
        activeState_ = next;
        stored_ = static_cast<int>(next);
        OnValueChanged.Emit(next);
    }

    engine::Signal<State> OnValueChanged;

protected:
    SwitchStateModel(const char* saveKey, const char* modelName)
        : saveKey_(saveKey), modelName_(modelName) {}

    // A stored number outside the enumeration (a hand-edited or damaged store) reads as never
    // chosen, so the game asks the switch again instead of trusting garbage.
    void OnLoaded() {
        if (stored_ >= 0 && stored_ <= 2) {
            activeState_ = static_cast<State>(stored_);
            return;
        }
        engine::Log::Error(std::string(modelName_) + ": stored state " + std::to_string(stored_) +
                           " is not a state; using NotSelected");
        activeState_ = State::NotSelected;
        stored_ = 0;
    }

private:
    const char* saveKey_;
    const char* modelName_;
    bool isLoaded_ = false;
    State activeState_ = State::NotSelected;
    int stored_ = 0;  // the state as the store keeps it
};

}  // namespace qb
