#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // Turns every other toggle off after `on` turned on.
    void TurnOthersOff(Toggle* on, bool notify);
    // Without switch-off, one toggle must stay on.
    void EnsureValidState();

    std::vector<Toggle*> toggles_;
};

}  // namespace engine
