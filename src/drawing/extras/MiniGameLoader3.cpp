/*
 * Runs a pack of mini games in sequence. Load checks and copies the pack, then Next starts a game
 * and hooks its completion to Complete, which advances the index and shows either the next or the
 * finish button. Leave resets the pack state, and IsPlaying is simply whether games_ holds
 * anything. The finish button goes through Finish, which leaves first and then raises OnCompleted.
 */
#include "drawing/extras/MiniGameLoader3.h"

#include <string>

#include "drawing/ProgressScale.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Visibility.h"

namespace qb {
using engine::Show;

void MiniGameLoader3::Start() {
    if (_playBtn)
        _playBtn->onClick.AddListener([this] { Load(); });
    // Complete has already advanced _gameIndex by the time this button shows, so it is passed on
    // unchanged.
    if (_nextBtn)
        _nextBtn->onClick.AddListener([this] { Next(_gameIndex); });
    if (_finishBtn)
        _finishBtn->onClick.AddListener([this] { Finish(); });
}

void MiniGameLoader3::OnDestroy() {
    // The player may outlive the loader; it must not call back into it.
    if (_current)
        _current->OnCompleted = nullptr;
    _current = nullptr;
}

void MiniGameLoader3::ShowRwardBtnIfNeed(int) {
    // No level offers a game, so the play button never shows.
    Show(_playBtn, false);
}

bool MiniGameLoader3::IsPlayable(const MiniGameOrderSet* pack, int packIndex) {
    const std::string where = "MiniGameLoader3: pack " + std::to_string(packIndex);
    if (!pack) {
        engine::Log::Error("MiniGameLoader3: there are no game packs; nothing to play");
        return false;
    }
    const std::vector<MiniGameSet>& games = pack->Order.Games();
    if (games.empty()) {
        engine::Log::Error(where + " has no games; nothing to play");
        return false;
    }
    // One entry without a player rejects the whole pack, so Next can call through MiniGame without
    // checking it.
    for (std::size_t i = 0; i < games.size(); ++i)
        if (!games[i].MiniGame) {
            engine::Log::Error(where + ": game " + std::to_string(i) +
                               " has no player; the pack is not played");
            return false;
        }
    return true;
}

bool MiniGameLoader3::Load() {
    if (IsPlaying()) {
        engine::Log::Info("MiniGameLoader3: a pack is already being played");
        return false;
    }
    const MiniGameOrderSet* pack = _orders.PackAt(_packIndex);
    if (!IsPlayable(pack, _packIndex))
        return false;
    games_ = pack->Order.Games();
    _gamePackLength = static_cast<int>(games_.size());
    _gameIndex = 0;
    Show(_canvas, false);
    Show(_mainGameBase, false);
    ShowIcons();
    if (_progress)
        _progress->SetCurrentPhaseUncompleted(0, _gamePackLength);
    // Next checks games_ and _gamePackLength, so both must be set before this call.
    Next(0);
    // If the first game fails to start, Next has already called Leave and emptied games_, so this
    // answers false.
    return IsPlaying();
}

void MiniGameLoader3::Next(int index) {
    if (!IsPlaying()) {
        engine::Log::Error("MiniGameLoader3: Next without a pack; call Load first");
        return;
    }
    if (index < 0 || index >= _gamePackLength) {
        engine::Log::Error("MiniGameLoader3: the pack has no game " + std::to_string(index));
        return;
    }
    LeaveCurrentGame();
    _gameIndex = index;
    // Points into games_, so it holds only while that vector is untouched; Leave resets both
    // together.
    _offering = &games_[static_cast<std::size_t>(index)];
    Show(_clearUI, false);
    ShowPackButtons(false, false);
    if (_progress)
        _progress->SetCurrentPhaseFromLevelBefore(index, _gamePackLength);
    MiniGamePlayerBase* running = _offering->MiniGame->Load();
    if (!running) {
        engine::Log::Error("MiniGameLoader3: game " + std::to_string(index) +
                           " did not start; leaving the pack");
        Leave();
        return;
    }
    _current = running;
    running_ = true;
    _current->OnCompleted = [this] { Complete(); };
}

void MiniGameLoader3::Complete() {
    // A game reports once; a stray second report must not skip the next game.
    if (!running_)
        return;
    running_ = false;
    if (_progress)
        _progress->SetCurrentPhaseComplete(_gameIndex, _gamePackLength);
    // In a pack of 3, completing game 1 gives index 2 and offers the next button; completing game
    // 2 gives 3, which equals the length, and offers finish. Leave relies on that final value to
    // tell a finished pack.
    ++_gameIndex;
    Show(_clearUI, true);
    const bool more = _gameIndex < _gamePackLength;
    ShowPackButtons(more, !more);
}

void MiniGameLoader3::Leave() {
    LeaveCurrentGame();
    // Only a pack played to its end moves on; one left halfway is offered again.
    if (IsPlaying() && _gameIndex >= _gamePackLength)
        ++_packIndex;
    // Must follow the check above, which still needs games_ and both counters. If game 2 of 3
    // fails to start, the index is 2 and _packIndex stays; after the last completion it is 3 and
    // _packIndex moves on.
    games_.clear();
    _offering = nullptr;
    _gameIndex = 0;
    _gamePackLength = 0;
    Show(_clearUI, false);
    ShowPackButtons(false, false);
    Show(_mainGameBase, true);
}

void MiniGameLoader3::Finish() {
    // Leaving before the signal means a listener that calls Load at once is not refused as already
    // playing and gets the next pack.
    Leave();
    OnCompleted.Emit();
}

void MiniGameLoader3::LeaveCurrentGame() {
    running_ = false;
    MiniGamePlayerBase* player = _current;
    // The state and the callback are cleared before the player's Leave runs, so a report made
    // while it shuts down cannot reach Complete.
    _current = nullptr;
    if (!player)
        return;
    player->OnCompleted = nullptr;
    player->Leave();
}

void MiniGameLoader3::ShowIcons() {
    // With 3 icons and 2 games the third icon is hidden; games beyond the last icon get no
    // picture.
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        engine::Image* icon = _icons[i];
        if (!icon)
            continue;
        const bool used = i < games_.size();
        if (used)
            icon->sprite = games_[i].GameImage;
        icon->Object().SetActive(used);
    }
}

void MiniGameLoader3::ShowPackButtons(bool next, bool finish) {
    Show(_nextBtn, next);
    Show(_finishBtn, finish);
}

}  // namespace qb
