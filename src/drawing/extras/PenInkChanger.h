#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "drawing/extras/InkData.h"
#include "drawing/extras/InkStyle.h"
#include "drawing/extras/InkViewData.h"
#include "drawing/extras/RewardedAd.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class LineRenderer;
}

namespace qb {

// The pen-ink selector of the stage screen. It stays hidden until the player reaches the remote
// level "InkSelectUIFirstShow". The first ink is free; the others show an ad badge and unlock
// through a rewarded ad. Picking an ink restyles the player's line; every change of an ink's
// record is written at once.
class PenInkChanger : public engine::Component {
public:
    explicit PenInkChanger(std::vector<InkViewData> inks = {});

    // The line the selected ink restyles (the stroke line of the drawing surface), if any.
    engine::LineRenderer* _lineDrawer = nullptr;

    // Shows the selector once `level` reaches the remote first-show level; otherwise nothing.
    void ShowIfNeed(int level);
    // What a tap on the ink's toggle does: an unlocked ink is selected, a locked one asks for a
    // rewarded ad and is unlocked and selected when the reward arrives.
    void Choose(std::size_t index);

    // The ink the player's line is drawn with, and its name.
    InkStyle SelectedStyle() const;
    std::string SelectedKey() const;
    // Raised after the selected ink changed.
    engine::Signal<const InkStyle&> OnInkChanged;

    void SetLineTarget(engine::LineRenderer* line);
    void SetRewardedAd(RewardedAd::Request request) { rewardedAd_ = std::move(request); }

    // Expires with the selector, for holders of a plain pointer.
    const std::vector<InkData>& Records() const { return _unlockStates; }
    const std::vector<InkViewData>& Inks() const { return _inkSelects; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadRecords();
    void Select(std::size_t index);
    void Unlock(std::size_t index);
    void WireToggles();
    void ShowToggles();
    void ApplyToLine() const;
    std::size_t SelectedIndex() const;

    std::vector<InkViewData> _inkSelects;
    std::vector<InkData> _unlockStates;
    RewardedAd::Request rewardedAd_;
    int lastLevel_ = 0;
    bool asked_ = false;  // ShowIfNeed ran once, so a fresh remote value may show the selector
    engine::Signal<>::Id fetchedId_ = 0;
};

}  // namespace qb
