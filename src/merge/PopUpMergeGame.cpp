/*
 * Connects the start button on first activation; a press looks for the merge screen through the
 * assigned handle, then through the global instance, and logs an error if neither gives one.
 */
#include "merge/PopUpMergeGame.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "merge/MergeGame.h"

namespace qb {

void PopUpMergeGame::OnFirstActive() {
    if (_startButton)
        _startButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMergeGame& p) { p.OnStart(); }));
}

void PopUpMergeGame::OnStart() {
    Close();
    if (_onOpenAction)
        _onOpenAction();
    MergeGame* game = _mergeGame.Get();
    if (!game)
        game = MergeGame::Instance();
    if (game)
        game->Open();
    else
        engine::Log::Error("PopUpMergeGame: no merge screen to open");
}

}  // namespace qb
