#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace qb {

// A row of segments ending in a present: the segments before the current position are done,
// the current one pulses, the rest wait. The position and the cycle length are given.
class ProgressScale : public engine::Component {
public:
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kCurrentState = "Current";

    // The segments; the last one is the present. More are made (copies of the first) when a
    // cycle needs more than there are.
    std::vector<engine::Image*> _progressParts;
    engine::Color _colorComplete = engine::Color::Hex(0xF08A5D);
    engine::Color _colorCurrent = engine::Color::Hex(0xFFC9A8);
    engine::Color _colorNotComplete = engine::Color::Hex(0xF3E3D3);
    engine::Image* _goalImage = nullptr;
    // Gap between segments, reference pixels; the row is laid out across the parent's width.
    float spacing = 10.0f;

    void SetCurrentPhaseUncompleted(int currentIndex, int total);
    void SetCurrentPhaseFromLevelBefore(int currentIndex, int progressCnt);
    void SetCurrentPhaseComplete(int currentIndex, int progressCnt);
    // Shows `sprite` on the present when the remote switch allows it.
    void SetGoalImage(const std::string& sprite);

    // The segments shown in this cycle, in order (the present last).
    const std::vector<engine::Image*>& ChosenParts() const { return chosen_; }
    engine::Animator* AnimatorOf(const engine::Image* part) const;

protected:
    void Start() override;
    // Builds the segment animators once; each rests in its idle state.
    void BuildAnimatorsIfNeed();
    // The first `count - 1` segments and the present.
    void Choose(int count);
    void Show(int currentIndex);
    void Complete(int currentIndex);

    std::vector<engine::Animator*> _progressAnimators;

private:
    void EnsureParts(int count);
    void LayOut();
    static void Speed(engine::Animator* animator, bool running);

    std::vector<engine::Image*> chosen_;
    std::vector<engine::Animator*> chosenAnimators_;
};

}  // namespace qb
