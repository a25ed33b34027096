/*
 * Maps a level to a game by its position in the remote level list, read afresh on every lookup.
 */
#include "drawing/extras/MiniGameOrder.h"

#include <algorithm>

#include "config/RemoteConfigDataStore.h"

namespace qb {

int MiniGameOrder::PositionOf(int level) const {
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    if (!store)
        return -1;
    const std::vector<int>& levels = store->PaintMiniGameLevels.Value;
    // A level listed twice counts at its first position.
    const auto it = std::find(levels.begin(), levels.end(), level);
    return it == levels.end() ? -1 : static_cast<int>(it - levels.begin());
}

bool MiniGameOrder::IsGameLevel(int level) const {
    const int position = PositionOf(level);
    // With levels {5, 9, 14} and two games, level 14 is at position 2 and offers nothing.
    return position >= 0 && position < static_cast<int>(_games.size());
}

const MiniGameSet* MiniGameOrder::Find(int level) const {
    return IsGameLevel(level) ? &_games[static_cast<std::size_t>(PositionOf(level))] : nullptr;
}

}  // namespace qb
