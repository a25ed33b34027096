/*
 * Works out the level each lock needs and its state from plain numbers, without touching the
 * board.
 */
#include "merge/board/MergeLockRules.h"

#include "merge/model/ModelMergeGame.h"

namespace qb::MergeLockRules {

int NeedLv(int stageLv, int index) {
    // On stage 2 the nine locks need levels 12 to 20.
    return stageLv * ModelMergeGame::LvPerStage - 6 + index;
}

State StateOf(bool locked, int needLv, int playerLv) {
    if (!locked && playerLv >= needLv)
        return State::Open;
    return playerLv >= needLv ? State::Openable : State::Waiting;
}

}  // namespace qb::MergeLockRules
