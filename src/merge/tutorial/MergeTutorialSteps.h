#pragma once

#include <functional>
#include <optional>
#include <string>

#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"

namespace qb {

// The first-time tutorial of the merge mode as plain rules: its steps over the merge events,
// and where its pointing hands go. The component (MergeGameTutorial) shows the outcome.
//
// Step 0: only the box button works, until every box slot is filled ("MERGE_GAME_BOX_FULL").
// Step 1: only boxes open; three pops ("MERGE_GAME_OBJECT_POP") lead to step 2.
// Step 2: boxes still, until the board is full ("MERGE_GAME_SPACE_FULL").
// Step 3: only merging taps work, until an object rises a level ("MERGE_GAME_OBJECT_LVUP").
// Step 4: a closing overlay; a tap on it ends the tutorial.
class MergeTutorialSteps {
public:
    static constexpr int kOverlays = 4;
    static constexpr int kPopsBeforeFull = 3;

    // What a step change shows: one overlay goes, another comes; scrolling of the board comes
    // back; the tutorial is over.
    struct Change {
        int hide = -1;
        int show = -1;
        bool scrollingOn = false;
        bool ended = false;
        bool operator==(const Change&) const = default;
    };

    int Step() const { return step_; }
    int PopCount() const { return popCount_; }
    bool Running() const { return step_ >= 0 && !ended_; }
    bool Ended() const { return ended_; }

    Change Start();
    // A merge event; nothing changes for events the current step does not wait for.
    Change OnEvent(const std::string& eventName);
    // The full-screen button of the last overlay.
    Change OnScreenButton();

    // The box slot the box hand points at in steps 1 and 2: the first slot, in slot order,
    // holding a box. Slot i pops into column (slots − 1 − i), the index of its box in `boxes`.
    static std::optional<int> BoxHandSlot(const MergeBoxList& boxes);
    // The cell the board hand points at in steps 3 and 4: scanning rows top to bottom and
    // columns right to left, the last cell whose merge partner is at level 1 gives its partner.
    using PartnerOf = std::function<std::optional<GridPos>(GridPos)>;
    static std::optional<GridPos> GridHandCell(const MergeBoard& board, const PartnerOf& partner);
    // Whether the hands show in `step`.
    static bool BoxHandStep(int step) { return step == 1 || step == 2; }
    static bool GridHandStep(int step) { return step == 3 || step == 4; }

private:
    int step_ = -1;
    int popCount_ = kPopsBeforeFull;
    bool ended_ = false;
};

}  // namespace qb
