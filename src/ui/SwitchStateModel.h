#pragma once

#include <string>

#include "core/SavableModel.h"
#include "engine/Log.h"
#include "engine/Signal.h"

namespace qb {

// A settings switch as the merge mode last saw it: NotSelected (0), On (1) or Off (2), kept in
// the save store apart from the switch itself, so the merge mode follows the switch only when it
// opens. `State` is an enumeration with those three values.
template <class State>
class SwitchStateModel : public SavableModel {
public:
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
    SwitchStateModel(const char* saveKey, const char* modelName) : modelName_(modelName) {
        SaveField(saveKey, stored_);
    }

    // A stored number outside the enumeration (a hand-edited or damaged store) reads as never
    // chosen, so the game asks the switch again instead of trusting garbage.
    void OnLoaded() override {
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
    const char* modelName_;
    State activeState_ = State::NotSelected;
    int stored_ = 0;  // the state as the store keeps it
};

}  // namespace qb
