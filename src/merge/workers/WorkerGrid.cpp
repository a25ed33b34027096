/*
 * Builds the scene object of a worker cell: its picture and a hidden help bubble with a goal
 * picture inside. Place is the way in from the board: it checks the template, has Create build the
 * parts, then adds the goal sprite and the cell object, which Create is not given.
 */
#include "merge/workers/WorkerGrid.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "merge/workers/MergeHelpme.h"

namespace qb {

WorkerGrid* WorkerGrid::Create(engine::GameObject* parent, GridPos pos, float cellSize,
                               const std::string& sprite) {
    engine::GameObject* object = parent->CreateChild("WorkerGrid");
    object->Transform().Stretch();
    auto* grid = object->AddComponent<WorkerGrid>();
    grid->Pos = pos;
    const float side = cellSize * 0.9f;
    grid->image = MergeBoardLook::Picture(object, "workerImage", sprite,
                                          {cellSize / 2, cellSize / 2}, {side, side});

    // The bubble sits over the cell's upper half so it stays inside the board on the top row.
    auto* help = object->AddComponent<MergeHelpme>();
    // The bubble and its contents scale from this side: a cell of 100 gives a bubble of 62 and a
    // goal picture of about 48.
    const float b = cellSize * 0.62f;
    engine::Image* bubble = MergeBoardLook::Shape(object, "mergeHelpme", MergeBoardLook::kCream,
                                                  {cellSize * 0.72f, b * 0.55f}, {b, b}, b / 2);
    help->_bubble = &bubble->Object();
    help->_goalImage = MergeBoardLook::Picture(&bubble->Object(), "goalImage", {}, {b / 2, b / 2},
                                               {b * 0.78f, b * 0.78f});
    help->SetGrid(pos);
    // Only the bubble is switched off. MergeHelpme sits on the worker object, which stays active,
    // so it can still open the bubble.
    help->_bubble->SetActive(false);
    grid->mergeHelpme = help;
    return grid;
}

bool WorkerGrid::Place(const std::string& templateName, MergeGameStageGrid& cell,
                       engine::GameObject& parent) {
    MergeGameStageManager* board = cell.Manager();
    // An empty cell or one without a manager is refused too, since both are read below.
    if (templateName != "WorkerGrid" || !cell.Data() || !board)
        return false;
    const ModelObjectData* setting = board->ObjectDatas().GetSetting(cell.Data()->Kind);
    // A kind without a setting still gets its worker object, with an empty sprite name.
    WorkerGrid* grid =
        Create(&parent, cell.Pos, board->CellSize(), setting ? setting->SpriteOf(0) : "");
    // The board is drawn anew at every stage, so the stage's goal is the one in play.
    grid->mergeHelpme->_goalImage->sprite = board->Model().GetLvSetting().GoalObjectSprite;
    grid->mergeHelpme->_gridImage = &cell.Object();
    return true;
}

}  // namespace qb
