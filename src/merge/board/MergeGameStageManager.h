#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "merge/board/MergeBoardHooks.h"
#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace engine {
class GameObject;
}

namespace qb {

class MergeGamePopButton;
class MergeGameStageGrid;
class MergeGameStageLock;
class MergeGameStageMapGrid;
class ModelMergeGame;
class ModelMergeObjectDatas;

// The merge board: 6 columns and the stage's rows of cells (`cell_<x>_<y>`) over their ground
// (`map_<x>_<y>`), the lock spaces over them, and the merge and pop operations the cells, the
// boxes and the workers share. The board array of ModelMergeGame is the one truth: every cell
// reads its record from it and writes through MergeGameStageGrid::SetData.
//
// Build it with Create under the screen, give its object the rectangle the board may fill
// (the cells are square and as large as fit, centred), set `hooks`, then Load().
class MergeGameStageManager : public engine::Component {
public:
    static constexpr int Width = 6;
    // Cell size when the board's rectangle does not say (no size yet).
    static constexpr float DefaultCellSize = 160.0f;

    // A board object named "MergeGameStageManager" under `parent`, filling it.
    static MergeGameStageManager* Create(engine::GameObject* parent);

    MergeBoardHooks hooks;

    // Builds the board from the model: cells reused between stages, ground, lock spaces,
    // every cell drawn. Run when the mode first opens and after each stage level-up.
    void Load();
    // Replays the cells' arrival animations (each opening of the screen).
    void InitAnim();
    // Shows the tap hint on the sources of the two bottom rows of the first stage's layout.
    void TutorialTap();

    // Merges the cell with its partner, when it has one.
    void Merge(MergeGameStageGrid& stageGrid);
    MergeGameStageGrid* GetMergeGrid(MergeGameStageGrid& stageGrid);
    bool IsValid(int x, int y) const;

    // The worker's way to use a source or an opened cash chest: one plain level-1 object.
    void PopObject(MergeGameStageGrid& targetGrid);
    // Places `data` in the nearest free cell from `popPos`, flying from the screen point
    // `basePop`. False when nothing was placed (no free cell: the out-of-space effect shows),
    // and also during the tutorial when this pop took the last free cell (the object stands;
    // the caller learns the board is full).
    bool Pop(const MergeGameStageObjectData& data, GridPos popPos, engine::Vec2 basePop);
    // The nearest free cell whose ground takes objects, or nullptr.
    MergeGameStageGrid* GetPopPos(GridPos pos);

    // Rows of cells, row 0 at the top.
    const std::vector<std::vector<MergeGameStageGrid*>>& GetGridData() const { return _gridData; }
    MergeGameStageGrid* GetGrid(GridPos pos) const;
    MergeGamePopButton* GetPopButton() const { return _mergeGamePopButton; }
    MergeGameStageMapGrid* GetMapImage(GridPos pos) const;
    MergeGameStageLock* GetStageLock() const { return _stageLock; }

    // The box button (set by the screen, which places it); the board turns it into the trash
    // can while an object is dragged and checks drops on it.
    void SetPopButton(MergeGamePopButton* button) { _mergeGamePopButton = button; }
    void AnimTrast();
    void ResetPopButtonAnim();

    // Some cell holds a house.
    bool IsHouse() const;

    // A lock space covers or uncovers a cell.
    void Lock(GridPos pos);
    void UnLock(int _i, GridPos pos);

    // The merge model and the kinds' settings (from the model registry).
    ModelMergeGame& Model() const;
    const ModelMergeObjectDatas& ObjectDatas() const;
    MergeBoard& Board() const;
    MergeMap& Ground() const;
    int Rows() const { return static_cast<int>(_gridData.size()); }

    // The ground tiles (which of them take objects).
    const MapObjListScriptable& Tiles() const { return tiles_; }

    // Geometry: the side of a cell, a cell's centre on the reference canvas and in the
    // board's own frame.
    float CellSize() const { return cellSize_; }
    engine::Vec2 CellCentre(GridPos pos) const;
    engine::Vec2 CellLocalCentre(GridPos pos) const;
    // The layer flying pictures are drawn in, above the cells and the lock spaces.
    engine::GameObject* FlyLayer() const { return flyLayer_; }

    // Whether the search must pass over the cell now (dragged, or an object flying in).
    bool IsBusy(GridPos pos) const;

    // No room for what `pos` wanted to place: the cell shakes and the screen shows its effect.
    void EffectOutOfSpace(GridPos pos);
    // The merge sound ("se1"), its pitch rising along a quick chain of merges.
    void PlayMergeSound();

protected:
    void Awake() override;

private:
    void BuildLayers();
    void ResizeCells(int rows);
    void PlaceCells();

    engine::GameObject* _mapParent = nullptr;
    std::vector<MergeGameStageMapGrid*> _mapList;
    std::vector<std::vector<MergeGameStageMapGrid*>> _mapData;
    engine::GameObject* _gridParent = nullptr;
    std::vector<MergeGameStageGrid*> _gridList;
    std::vector<std::vector<MergeGameStageGrid*>> _gridData;
    MergeGameStageLock* _stageLock = nullptr;
    MergeGamePopButton* _mergeGamePopButton = nullptr;
    engine::GameObject* frame_ = nullptr;
    engine::GameObject* flyLayer_ = nullptr;
    MapObjListScriptable tiles_;
    float cellSize_ = DefaultCellSize;
    double lastMergeTime_ = -1.0e9;
    int mergeChain_ = 0;
    engine::Vec2 origin_{0, 0};  // top-left of cell (0, 0) in the board's own frame
};

}  // namespace qb
