/*
 * Moves a tutorial through steps 0 to 4 and works out where its two pointing hands go. Start() has
 * to run first, because step_ is -1 until then and no event matches it. OnEvent() carries the step
 * forward to 4, and OnScreenButton() ends the run from there. Both answer with a Change naming the
 * overlay to hide and the one to show, -1 meaning none. The hand lookups are static and depend
 * just on the boxes or board passed in.
 */
#include "merge/tutorial/MergeTutorialSteps.h"

#include "merge/model/MergeGameEventKind.h"

namespace qb {

MergeTutorialSteps::Change MergeTutorialSteps::Start() {
    step_ = 0;
    popCount_ = kPopsBeforeFull;
    ended_ = false;
    return {-1, 0, false, false};
}

MergeTutorialSteps::Change MergeTutorialSteps::OnEvent(const std::string& name) {
    if (ended_)
        return {};
    switch (step_) {
        case 0:
            if (name == MergeGameEventKind::BOX_FULL) {
                step_ = 1;
                return {0, 1, false, false};
            }
            break;
        case 1:
            // The && skips the decrement for other events, so just pops are counted. From 3 the
            // count goes 2, 1, 0, and the third pop moves on with an empty Change, so overlay 1
            // stays up during step 2.
            if (name == MergeGameEventKind::POP && --popCount_ <= 0)
                step_ = 2;
            break;
        case 2:
            if (name == MergeGameEventKind::SPACE_FULL) {
                step_ = 3;
                return {1, 2, false, false};
            }
            break;
        case 3:
            if (name == MergeGameEventKind::OBJECT_LVUP) {
                step_ = 4;
                return {2, 3, true, false};
            }
            break;
        default:
            break;
    }
    return {};
}

MergeTutorialSteps::Change MergeTutorialSteps::OnScreenButton() {
    if (ended_ || step_ != 4)
        return {};
    ended_ = true;
    return {3, -1, false, true};
}

std::optional<int> MergeTutorialSteps::BoxHandSlot(const MergeBoxList& boxes) {
    const int slots = static_cast<int>(boxes.size());
    // Reads the list from its back: with 5 slots and a lone box at index 3, the result is slot 1.
    for (int i = 0; i < slots; ++i)
        if (boxes[slots - 1 - i].has_value())
            return i;
    return std::nullopt;
}

std::optional<GridPos> MergeTutorialSteps::GridHandCell(const MergeBoard& board,
                                                        const PartnerOf& partner) {
    if (!partner)
        return std::nullopt;
    std::optional<GridPos> hand;
    for (int y = 0; y < static_cast<int>(board.size()); ++y) {
        const int width = static_cast<int>(board[y].size());
        for (int x = width - 1; x >= 0; --x) {
            if (!board[y][x])
                continue;
            const std::optional<GridPos> p = partner({x, y});
            // The partner comes from the caller's function, so its x is checked against the width
            // of its own row, which may differ from the row being scanned.
            if (!p || p->y < 0 || p->y >= static_cast<int>(board.size()) || p->x < 0 ||
                p->x >= static_cast<int>(board[p->y].size()))
                continue;
            const MergeCell& other = board[p->y][p->x];
            if (other && other->Lv == 1)
                hand = *p;
        }
    }
    return hand;
}

}  // namespace qb
