/*
 * Connects the separately built parts of the merge screen by filling in their callback hooks. Wire
 * needs the game controller and then runs three passes: the controller's hooks, the board's links
 * to the pop button, effects and boxes, and the tutorial's lookups. Apart from the controller, a
 * part may be null, and then the hooks that depend on it are left as they were. Most hooks hold a
 * handle or a WhileAlive guard instead of a bare pointer, because parts can be destroyed in any
 * order.
 */
#include "app/wiring/MergeScreenWiring.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "merge/MergeGame.h"
#include "merge/board/MergeGameLockSpace.h"
#include "merge/board/MergeGamePopButton.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageLock.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/boxes/MergeGameBoxSpace.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/tutorial/MergeGameTutorial.h"
#include "merge/tutorial/TapTutorial.h"

namespace app {
namespace {

using qb::MergeGameBoxManager;
using qb::MergeGameStageManager;

void WireController(const MergeScreenParts& parts) {
    qb::MergeGameParts& hooks = parts.game->parts;
    MergeGameStageManager* board = parts.board;
    if (board) {
        hooks.loadBoard = engine::WhileAlive(board, [](MergeGameStageManager& b) { b.Load(); });
        hooks.initAnim = engine::WhileAlive(board, [](MergeGameStageManager& b) { b.InitAnim(); });
        // This hook has to return a value, so it checks the handle itself: once the board is gone
        // the answer is false.
        hooks.isHouse = [handle = engine::HandleOf(board)] {
            MergeGameStageManager* b = handle.Get();
            return b && b->IsHouse();
        };
        hooks.setGoalPicture =
            engine::WhileAlive(board, [](MergeGameStageManager& b, const std::string& sprite) {
                // The goal picture goes on the last lock only. A board without a stage lock, or a
                // stage lock without a last lock, ignores the call.
                if (qb::MergeGameStageLock* locks = b.GetStageLock())
                    if (qb::MergeGameLockSpace* last = locks->GetLastLock())
                        last->SetCastle(sprite);
            });
    }
    if (MergeGameBoxManager* boxes = parts.boxes)
        hooks.loadBoxes = engine::WhileAlive(boxes, [](MergeGameBoxManager& b) { b.Load(); });
    if (parts.tapTutorial && board)
        parts.tapTutorial->showTapHints =
            engine::WhileAlive(board, [](MergeGameStageManager& b) { b.TutorialTap(); });
}

void WireBoard(const MergeScreenParts& parts) {
    MergeGameStageManager* board = parts.board;
    // Everything below links something to the board, so without one even the pop button's addBox
    // stays unset.
    if (!board)
        return;
    if (parts.popButton)
        board->SetPopButton(parts.popButton);
    // The effect part receives the board's whole hook set and fills in what it handles.
    if (parts.effect)
        parts.effect->WireBoard(board->hooks);
    if (MergeGameBoxManager* boxes = parts.boxes) {
        boxes->SetStageManager(board);
        if (parts.popButton)
            parts.popButton->addBox =
                engine::WhileAlive(boxes, [](MergeGameBoxManager& b) { b.AddBox(); });
    }
}

void WireTutorial(const MergeScreenParts& parts) {
    if (!parts.tutorial || !parts.board)
        return;
    // Both a tutorial and a board are required here, while the boxes are optional: without them
    // boxSlot is left alone but the cell lookups still work.
    qb::MergeTutorialTargets& targets = parts.tutorial->targets;
    if (parts.boxes)
        targets.boxSlot = [boxes = engine::HandleOf(parts.boxes)](int slot) -> engine::GameObject* {
            MergeGameBoxManager* b = boxes.Get();
            // The slot is checked against the current number of spaces at each call. With 4
            // spaces, slots 0 to 3 pass, while -1 and 4 give null.
            if (!b || slot < 0 || slot >= static_cast<int>(b->GetBosSpace().size()))
                return nullptr;
            qb::MergeGameBoxSpace* space = b->GetBosSpace()[slot];
            return space ? &space->Object() : nullptr;
        };
    auto handle = engine::HandleOf(parts.board);
    // Looks the cell up on every call, so the tutorial gets the grid's present object. A dead
    // board or a position without a grid gives null.
    targets.cell = [handle](qb::GridPos pos) -> engine::GameObject* {
        MergeGameStageManager* b = handle.Get();
        qb::MergeGameStageGrid* grid = b ? b->GetGrid(pos) : nullptr;
        return grid ? &grid->Object() : nullptr;
    };
    // Returns the partner's position, not its object, so the caller can pass it on to the cell
    // lookup above. No board, no grid at pos and no partner all come back as nullopt.
    targets.mergePartner = [handle](qb::GridPos pos) -> std::optional<qb::GridPos> {
        MergeGameStageManager* b = handle.Get();
        qb::MergeGameStageGrid* grid = b ? b->GetGrid(pos) : nullptr;
        qb::MergeGameStageGrid* partner = grid ? b->GetMergeGrid(*grid) : nullptr;
        if (!partner)
            return std::nullopt;
        return partner->Pos;
    };
}

}  // namespace

// The controller is the one part that must exist: without it none of the passes run, even if the
// board and boxes are there.
void MergeScreenWiring::Wire(const MergeScreenParts& parts) {
    if (!parts.game)
        return;
    WireController(parts);
    WireBoard(parts);
    WireTutorial(parts);
}

}  // namespace app
