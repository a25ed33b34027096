#pragma once

#include <functional>
#include <string>

#include "engine/observable/Observable.h"
#include "engine/observable/Unit.h"

namespace qb {

// What the stage flow asks of the drawing extras (room, pen skins, story, rating, level list,
// mini-games) and of the device (haptics). The extras build on this library, so the flow
// cannot name them: the app fills these hooks when it builds the stage screen. Every hook is
// optional; an empty one means the feature is absent and the flow goes on without it.
struct StageExtras {
    // Room decoration: refresh whether the room button shows.
    std::function<void()> showRoomOpenBtnIfNeed;

    // Pen skins. All owned: the present bar hides and no present is offered.
    std::function<bool()> isUnlockCompleted;
    // Resource path of the next skin's gift picture (the present bar's goal image).
    std::function<std::string()> nextSkinGiftSprite;
    // Readies the reward panel for the next skin (its picture, the skin list, its id) and
    // unlocks the skin at once unless the panel is of the rewarded-ad kind.
    std::function<void()> prepareSkinGetPanel;
    // Opens the prepared panel (the flow calls it 0.9 s after preparing).
    std::function<void()> showSkinGetPanel;

    // The story shown after a first clear; must call onComplete once when it is done.
    std::function<void(std::function<void()> onComplete)> miniStoryView;
    // The one-time rating request.
    std::function<void()> showRatingPanel;

    // The level list's choices (0-based index of the chosen level).
    engine::Observable<int> levelListClicks;
    // A mini-game was completed or skipped.
    engine::Observable<engine::Unit> miniGameFinished;

    // One light haptic pulse.
    std::function<void()> hapticImpact;
    // Plays a sound effect by name through the game's sound switch.
    std::function<void(const std::string&)> playSound;

    // The page turn between stages: called before the next stage is set up, it takes the
    // solved screen as it is now and turns it away over the next one.
    std::function<void()> turnPage;
};

}  // namespace qb
