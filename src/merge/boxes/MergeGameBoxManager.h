#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "merge/model/MergeGameBoxData.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace engine {
class GameObject;
}

namespace qb {

class MergeGameBoxSpace;
class MergeGameStageManager;
class ModelMergeGame;

// The box row under the board (`MergeGameBoxManager`): six slots, `box_5` at the right to
// `box_0` at the left, each over the column it pops into. The box button adds a box to the
// first empty slot from the right; its kind and size come from the stage and from the box
// pattern of the player's level within the stage, and now and then it is an ad box.
//
// Build it with Create in the rectangle the row may fill, give it the board
// (SetStageManager), wire the box button's addBox to AddBox, then Load() whenever the board
// loads (first opening, each new stage).
class MergeGameBoxManager : public engine::Component {
public:
    static constexpr int SlotCount = 6;

    // A row named "MergeGameBoxManager" filling `parent`, with its six slots side by side.
    static MergeGameBoxManager* Create(engine::GameObject* parent);

    void SetStageManager(MergeGameStageManager* stageManager);
    MergeGameStageManager* GetStageManager() const;

    // Every slot takes its box from the model's box list.
    void Load();
    // One press of the box button: a new box in the first empty slot, or "no space".
    void AddBox();
    MergeGameBoxData CreateBox();
    // Pops `data` from `mergeGameBoxSpace` into the board ("se2"); the board's answer.
    bool AddObject(const MergeGameStageObjectData& data, MergeGameBoxSpace& mergeGameBoxSpace);

    ModelMergeGame& GetModelMerge() const;
    // The slots in slot order: [0] is the rightmost (column 5), [5] the leftmost.
    const std::vector<MergeGameBoxSpace*>& GetBosSpace() const { return _boxSpaces; }
    // The slot popping into `column`, or nullptr.
    MergeGameBoxSpace* SlotOfColumn(int column) const;

    std::vector<MergeGameBoxSpace*> _boxSpaces;

private:
    engine::Handle<MergeGameStageManager> _stageManager;
    bool reportedNoBoard_ = false;
};

}  // namespace qb
