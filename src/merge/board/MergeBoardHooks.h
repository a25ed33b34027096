#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace qb {

class MergeGameStageGrid;

// What the board asks of the parts around it, wired by the merge screen. The board knows
// nothing of them beyond these calls; every hook may stay empty, and each says what the board
// does then. A hook that acts on behalf of a component the screen may destroy first should be
// bound with engine::WhileAlive.
struct MergeBoardHooks {
    // Places the coin panel of the house on `cell` under `parent` (the cell's layer for placed
    // components, cleared on every redraw). Empty: the house shows no panel.
    std::function<void(MergeGameStageGrid& cell, engine::GameObject& parent)> placeCoinPanel;

    // Places the scene object an "other" kind names (`templateName`, the kind's otherObject)
    // for `cell` under `parent`; answers false when it knows no such object. The board places
    // its own castle and castle grounds itself, and otherwise (empty, or false) shows the kind's
    // first picture.
    std::function<bool(const std::string& templateName, MergeGameStageGrid& cell,
                       engine::GameObject& parent)>
        placeOtherObject;

    // Places the panel a ground tile's decoration names (`templateName`, the tile's Obj: the
    // water tile's land purchase) for `cell` under `parent` (the cell's layer for placed
    // components, cleared on every redraw). Empty: the tile shows its picture only.
    std::function<void(const std::string& templateName, MergeGameStageGrid& cell,
                       engine::GameObject& parent)>
        placeMapObject;

    // An experience token flying from `cell` to the level gauge, which adds `exp` to the model
    // (ModelMergeGame::AddExp) when it lands. The board has already called AddInExp. Empty: the
    // experience is added at once.
    std::function<void(int exp, MergeGameStageGrid& cell)> effectXP;
    // The screen-wide "no space left" effect. The board always shakes the cell that wanted the
    // space; this adds the screen's own.
    std::function<void()> effectOutOfSpace;
    // The screen-wide "new land" effect after a lock space opened.
    std::function<void()> effectNewLand;

    // Asks the player before an object is thrown away: show `sprite` and call `confirm` to
    // throw it away. Empty: a drop on the trash throws the object away at once.
    std::function<void(const std::string& sprite, std::function<void()> confirm)> confirmDelete;

    // Shows the discovery of an object never seen before (its record). Empty: nothing shows.
    std::function<void(MergeGameStageGrid& cell)> newDiscovery;

    // Workers: one is bound to `cell` (a worker object or a house); the objects of `target` and
    // `source` swapped places; the one bound to `cell` is gone.
    std::function<void(MergeGameStageGrid& cell)> addWorker;
    std::function<void(MergeGameStageGrid& target, MergeGameStageGrid& source)> moveWorker;
    std::function<void(MergeGameStageGrid& cell)> deleteWorker;

    // Opens the merge store's offers (a copy the player cannot pay for). Empty: nothing opens.
    std::function<void()> openStoreOffer;

    // The city's automation power (percent), shortening the cells' repeat interval. Empty:
    // the powers of the run (MergePowers).
    std::function<float()> automationPower;
};

}  // namespace qb
