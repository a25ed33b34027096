#pragma once

#include <string>

#include "merge/board/MergeGameObjectBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qb {

class MergeGameStageGrid;
class MergeHelpme;

// The "Worker" object in its cell: the worker standing on the cell with its help bubble above
// it. Its figure (the one that walks the board) is bound to the cell by the worker manager.
class WorkerGrid : public MergeGameObjectBase {
public:
    // A worker object filling `parent` (the cell's layer for placed components): its picture
    // "workerImage" and the bubble "mergeHelpme" bound to `pos`.
    static WorkerGrid* Create(engine::GameObject* parent, GridPos pos, float cellSize,
                              const std::string& sprite);
    // The board's hook for the kinds' scene objects: places a worker object for the template
    // "WorkerGrid" (with the kind's first picture) and answers false for any other.
    static bool Place(const std::string& templateName, MergeGameStageGrid& cell,
                      engine::GameObject& parent);

    engine::Image* image = nullptr;
    MergeHelpme* mergeHelpme = nullptr;
};

}  // namespace qb
