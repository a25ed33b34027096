#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace qb {

// The trial offer's counting: level-ups and seconds since the last offer. The offer is due once
// more than `Seconds` have passed with more than `LevelUps` object level-ups.
struct MergeTryWorkerCount {
    static constexpr float Seconds = 120.0f;
    static constexpr int LevelUps = 4;

    int lvupCount = 0;
    float timer = 0.0f;

    enum class Outcome { None, Reset, Offer };
    // One frame: what is due now for a player at merge level `lv` (`manualLv` the level the
    // workers open at) while the trial is still available or not.
    Outcome Tick(float dt, int lv, int manualLv, bool trialAvailable);
    void Reset() {
        lvupCount = 0;
        timer = 0.0f;
    }
};

// The trial prompt: after a while of merging it offers the free worker trial by opening the
// workers popup (`openWorkers`); it removes itself once the trial is used.
class MergeTryWorker : public engine::Component {
public:
    MergeTryWorkerCount count;
    std::function<void()> openWorkers;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Subscription bus_;
};

}  // namespace qb
