#pragma once

#include <vector>

#include "drawing/extras/MiniGameOrderPacked.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace qb {

class ProgressScale;

// The packed mini-game loader: instead of one game between stages it plays a pack of games in
// a row, with a progress bar over the pack. No level offers a game in this version and the
// play button stays hidden, so nothing reaches Load in the shipped flow; the pack machinery
// works for a team that wires it up.
//
// A pack is the order set at `_packIndex` (wrapping around the sets). Its games run one at a
// time; each completion marks its segment of `_progress` and shows `_nextBtn`, or `_finishBtn`
// after the last game. Finishing leaves the pack and moves `_packIndex` on to the next set.
class MiniGameLoader3 : public engine::Component {
public:
    // One per game of a pack, showing the game's picture; spares are hidden.
    std::vector<engine::Image*> _icons;
    engine::GameObject* _mainGameBase = nullptr;
    engine::GameObject* _canvas = nullptr;
    engine::GameObject* _clearUI = nullptr;
    MiniGameOrderPacked _orders;
    ProgressScale* _progress = nullptr;
    engine::Button* _playBtn = nullptr;
    engine::Button* _nextBtn = nullptr;
    engine::Button* _finishBtn = nullptr;
    // The player running now (what the game's Load answered), and the game it plays.
    MiniGamePlayerBase* _current = nullptr;
    const MiniGameSet* _offering = nullptr;
    // Raised when the player leaves a finished pack by the finish button.
    engine::Signal<> OnCompleted;
    // The game being played, or after its completion the one that comes next.
    int _gameIndex = 0;
    int _gamePackLength = 0;
    int _packIndex = 0;

    bool IsGameLevel(int) const { return false; }
    void ShowRwardBtnIfNeed(int level);
    // Starts the current pack at its first game; false (logged) when there is nothing to play.
    bool Load();
    // Plays the pack's game at `index`, leaving the one running.
    void Next(int index);
    // The running game is done: marks it on the bar and offers the next game or the finish.
    void Complete();
    // Ends the pack and brings the drawing screen back.
    void Leave();
    bool IsPlaying() const { return !games_.empty(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Checks the pack before anything changes on screen; logs what is missing.
    static bool IsPlayable(const MiniGameOrderSet* pack, int packIndex);
    void ShowIcons();
    void ShowPackButtons(bool next, bool finish);
    void LeaveCurrentGame();
    void Finish();

    // The games of the pack being played (a copy: the catalogue may change meanwhile).
    std::vector<MiniGameSet> games_;
    // The game at _gameIndex runs and has not completed yet.
    bool running_ = false;
};

}  // namespace qb
