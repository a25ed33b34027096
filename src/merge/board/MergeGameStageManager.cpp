/*
 * Builds the merge board from the model and directs merges, pops and unlocks on it. Load sizes and
 * places the cells, ties them to the model's arrays, lays the locks and draws the cells last. The
 * same cells are held twice: in flat row-by-row lists that govern creation and removal, and in
 * tables by row and column that lookups read. Until Load has filled the tables there are no rows,
 * so GetGrid gives nullptr for any position. MergeBoardRules finds partners and free cells, the
 * cells carry out the change, and events and optional hooks report it.
 */
#include "merge/board/MergeGameStageManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/board/MergeBoardRules.h"
#include "merge/board/MergeGameLockSpace.h"
#include "merge/board/MergeGamePopButton.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageLock.h"
#include "merge/board/MergeGameStageMapGrid.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "ui/SoundManager.h"

namespace qb {
namespace {

using namespace MergeBoardLook;

// The frame around the board: how far it reaches past the cells, and its corners.
constexpr float kFramePad = 14.0f;
constexpr float kFrameEdge = 6.0f;
// Merges closer together than this play the merge sound a step higher each.
constexpr double kChainSeconds = 1.2;
// The two bottom rows of the first stage hold its sources.
constexpr int kTutorialRows[] = {6, 7};

}  // namespace

MergeGameStageManager* MergeGameStageManager::Create(engine::GameObject* parent) {
    engine::GameObject* object = parent->CreateChild("MergeGameStageManager");
    object->Transform().Stretch();
    return object->AddComponent<MergeGameStageManager>();
}

void MergeGameStageManager::Awake() {
    BuildLayers();
}

void MergeGameStageManager::BuildLayers() {
    // The layers are created from back to front: frame, ground, cells, locks, flying pictures.
    // Changing the order of these calls would change what covers what.
    engine::GameObject& o = Object();
    frame_ = o.CreateChild("frame");
    // The frame covers the whole board: drawn as panels, whose fills are cheap.
    Panel(frame_, "frameEdge", kCardEdge, 28);
    // The face is inset by kFrameEdge on all four sides, which leaves a rim of the edge panel
    // visible around it.
    Panel(frame_, "frameFace", kCream, 24)
        ->Transform()
        .Stretch(kFrameEdge, kFrameEdge, kFrameEdge, kFrameEdge);
    // With both anchors and the pivot at one corner, anchoredPosition is the frame's top-left
    // corner and sizeDelta its full size, which is how PlaceCells sets them.
    frame_->Transform().anchorMin = frame_->Transform().anchorMax = {0, 0};
    frame_->Transform().pivot = {0, 0};
    _mapParent = o.CreateChild("mapParent");
    _mapParent->Transform().Stretch();
    _gridParent = o.CreateChild("gridParent");
    _gridParent->Transform().Stretch();
    _stageLock = MergeGameStageLock::Create(&o);
    // Set here and not left to ViewState, because Load calls SetPosition first and that returns at
    // once without a manager.
    _stageLock->_stageManager = this;
    flyLayer_ = o.CreateChild("flyLayer");
    flyLayer_->Transform().Stretch();
}

ModelMergeGame& MergeGameStageManager::Model() const {
    return Models::GetModel<ModelMergeGame>();
}

const ModelMergeObjectDatas& MergeGameStageManager::ObjectDatas() const {
    return Model().GetObjectDatas();
}

MergeBoard& MergeGameStageManager::Board() const {
    return Model().GetStageObjectData();
}

MergeMap& MergeGameStageManager::Ground() const {
    return Model().GetStageMacData();
}

void MergeGameStageManager::ResizeCells(int rows) {
    engine::Engine& engine = engine::Engine::Current();
    // The cells' parts are laid out for their size: a board of another cell size starts anew.
    const engine::Vec2 size = Object().Transform().Size();
    float cell = DefaultCellSize;
    // The tighter direction wins. For a rectangle of 1000 by 1400 and 8 rows, the width gives
    // (1000 - 28) / 6 = 162 and the height (1400 - 28) / 8 = 171.5, so cells are 162. Rounding
    // down keeps the sides whole, and a rectangle without a real size keeps the default.
    if (size.x > 1 && size.y > 1)
        cell = std::floor(std::min((size.x - 2 * kFramePad) / Width,
                                   (size.y - 2 * kFramePad) / static_cast<float>(rows)));
    // The lower limit goes before fitting: in a very small rectangle the board may be larger than
    // the space it was given.
    cell = std::max(cell, 24.0f);
    // After this the lookup tables still point at the destroyed cells, so PlaceCells has to run
    // before anything uses GetGrid.
    if (cell != cellSize_) {
        for (MergeGameStageGrid* grid : _gridList)
            engine.Destroy(&grid->Object());
        for (MergeGameStageMapGrid* map : _mapList)
            engine.Destroy(&map->Object());
        _gridList.clear();
        _mapList.clear();
        cellSize_ = cell;
    }
    const std::size_t wanted = static_cast<std::size_t>(rows) * Width;
    while (_gridList.size() < wanted) {
        // Cells are added and removed in whole rows, so the list length stays a multiple of Width
        // and the division gives the next row: 36 cells present means row 6 is built next.
        const int y = static_cast<int>(_gridList.size()) / Width;
        for (int x = 0; x < Width; ++x) {
            _gridList.push_back(MergeGameStageGrid::Create(_gridParent, {x, y}, cellSize_));
            _mapList.push_back(MergeGameStageMapGrid::Create(_mapParent, {x, y}, cellSize_));
        }
    }
    while (_gridList.size() > wanted) {
        for (int x = 0; x < Width; ++x) {
            engine.Destroy(&_gridList.back()->Object());
            engine.Destroy(&_mapList.back()->Object());
            _gridList.pop_back();
            _mapList.pop_back();
        }
    }
}

void MergeGameStageManager::PlaceCells() {
    const int rows = static_cast<int>(_gridList.size()) / Width;
    const engine::Vec2 size = Object().Transform().Size();
    const engine::Vec2 board{cellSize_ * Width, cellSize_ * static_cast<float>(rows)};
    // Centres the board, or starts it at 0 when it is larger than the rectangle. In a width of
    // 1000, six cells of 162 take 972, so the origin is 14 and the frame, one pad further out,
    // starts at 0.
    origin_ = {std::max(0.0f, (size.x - board.x) / 2), std::max(0.0f, (size.y - board.y) / 2)};
    if (size.x <= 1 || size.y <= 1)
        origin_ = {kFramePad, kFramePad};
    frame_->Transform().anchoredPosition = origin_ - engine::Vec2{kFramePad, kFramePad};
    frame_->Transform().sizeDelta = board + engine::Vec2{2 * kFramePad, 2 * kFramePad};
    // Refilled from nothing on each call, so no pointer to a cell destroyed by ResizeCells is
    // left. The row count used by Rows() comes from here too.
    _gridData.assign(rows, std::vector<MergeGameStageGrid*>(Width, nullptr));
    _mapData.assign(rows, std::vector<MergeGameStageMapGrid*>(Width, nullptr));
    for (MergeGameStageGrid* grid : _gridList) {
        grid->Object().Transform().Place({0, 0}, CellLocalCentre(grid->Pos),
                                         {cellSize_, cellSize_});
        _gridData[grid->Pos.y][grid->Pos.x] = grid;
    }
    for (MergeGameStageMapGrid* map : _mapList) {
        map->Object().Transform().Place({0, 0}, CellLocalCentre(map->Pos), {cellSize_, cellSize_});
        _mapData[map->Pos.y][map->Pos.x] = map;
    }
}

void MergeGameStageManager::Load() {
    ModelMergeGame& model = Model();
    MergeBoard& board = model.GetStageObjectData();
    MergeMap& ground = model.GetStageMacData();
    // The board's own length decides the rows, and a mismatch with StageHeight is only logged. An
    // empty board is still shown as one row.
    const int rows = std::max(1, static_cast<int>(board.size()));
    if (static_cast<int>(board.size()) != ModelMergeGame::StageHeight())
        engine::Log::Error("MergeGameStageManager: the board has " + std::to_string(board.size()) +
                           " rows for a stage of " + std::to_string(ModelMergeGame::StageHeight()) +
                           "; the board's rows are shown");
    ResizeCells(rows);
    PlaceCells();

    // The model's arrays keep exactly the board's shape.
    board.resize(static_cast<std::size_t>(rows));
    // Rows or columns absent from the ground array are filled with tile 0; those already there
    // keep their values within the new shape.
    ground.resize(static_cast<std::size_t>(rows));
    for (auto& row : board)
        row.resize(Width);
    for (auto& row : ground)
        row.resize(Width, 0);
    // GetPopPos and the free-cell count in Pop judge the ground by this list, so it has to be the
    // current one before objects are placed.
    tiles_.ObjList = model.GetMapObjList();

    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < Width; ++x) {
            MergeGameStageGrid* grid = _gridData[y][x];
            grid->Init(this);
            grid->IsAnimation = false;
            grid->SetMap(ground[y][x], _mapData[y][x]);
        }

    const ModelMergeLvSetting& setting = model.GetLvSetting();
    if (MergeGameLockSpace* last = _stageLock->GetLastLock())
        last->SetCastle(setting.GoalObjectSprite);
    // Positions go before ViewState, which reads each space's cells to decide whether it shows and
    // which cells to lock. A stage without positions leaves the spaces with the cells they had.
    if (setting.MergeLockPos)
        _stageLock->SetPosition(*setting.MergeLockPos);
    _stageLock->ViewState(this);

    // A second pass over the cells, so that each is drawn after its ground and all the locks are
    // in place.
    for (MergeGameStageGrid* grid : _gridList)
        grid->UpdateView();
}

void MergeGameStageManager::InitAnim() {
    for (MergeGameStageGrid* grid : _gridList)
        grid->ViewAnim();
}

void MergeGameStageManager::TutorialTap() {
    for (int y : kTutorialRows)
        if (y < Rows())
            for (MergeGameStageGrid* grid : _gridData[y])
                grid->SetTutorialTap();
}

bool MergeGameStageManager::IsValid(int x, int y) const {
    return y >= 0 && y < Rows() && x >= 0 && x < Width;
}

MergeGameStageGrid* MergeGameStageManager::GetGrid(GridPos pos) const {
    // Positions off the board give nullptr instead of reading outside the table, so callers may
    // pass any position but must test the result.
    return IsValid(pos.x, pos.y) ? _gridData[pos.y][pos.x] : nullptr;
}

MergeGameStageMapGrid* MergeGameStageManager::GetMapImage(GridPos pos) const {
    return IsValid(pos.x, pos.y) ? _mapData[pos.y][pos.x] : nullptr;
}

bool MergeGameStageManager::IsBusy(GridPos pos) const {
    const MergeGameStageGrid* grid = GetGrid(pos);
    // A position off the board counts as not busy.
    return grid && (grid->IsAnimation || grid->IsDraging());
}

MergeGameStageGrid* MergeGameStageManager::GetMergeGrid(MergeGameStageGrid& stageGrid) {
    // The search sees only the board's records, so the busy test is handed in to keep it off cells
    // that are being dragged or animated.
    const auto partner = MergeBoardRules::FindMergePartner(Board(), stageGrid.Pos, ObjectDatas(),
                                                           [this](GridPos p) { return IsBusy(p); });
    return partner ? GetGrid(*partner) : nullptr;
}

void MergeGameStageManager::Merge(MergeGameStageGrid& stageGrid) {
    const MergeCell& data = stageGrid.Data();
    // The empty test has to come first, since CanMerge is given the record itself.
    if (!data || !MergeBoardRules::CanMerge(*data, ObjectDatas().GetSetting(data->Kind)))
        return;
    if (MergeGameStageGrid* partner = GetMergeGrid(stageGrid))
        stageGrid.Merge(*partner);
}

void MergeGameStageManager::PopObject(MergeGameStageGrid& targetGrid) {
    const MergeCell& data = targetGrid.Data();
    if (!data)
        return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->Play("se2");
    // A chest with a Count of 0 does not stop here; it goes on to the IsObjects test like any
    // other cell.
    if (data->IsCashChest() && data->Count > 0) {
        targetGrid.PopCashChest();
        return;
    }
    if (!targetGrid.IsObjects())
        return;
    // A fresh record that takes only the kind from the source, so the popped object starts at
    // level 1 whatever the source's level is.
    MergeGameStageObjectData record;
    record.Kind = data->Kind;
    record.Lv = 1;
    record.Count = 1;
    targetGrid.PopObject(record);
}

MergeGameStageGrid* MergeGameStageManager::GetPopPos(GridPos pos) {
    const auto free = MergeBoardRules::FindPopPos(Board(), Ground(), tiles_, pos);
    return free ? GetGrid(*free) : nullptr;
}

void MergeGameStageManager::EffectOutOfSpace(GridPos pos) {
    if (MergeGameStageGrid* grid = GetGrid(pos))
        grid->ShakeNoSpace();
    if (hooks.effectOutOfSpace)
        hooks.effectOutOfSpace();
}

bool MergeGameStageManager::Pop(const MergeGameStageObjectData& data, GridPos popPos,
                                engine::Vec2 basePop) {
    MergeGameStageGrid* target = GetPopPos(popPos);
    if (!target) {
        EffectOutOfSpace(popPos);
        return false;
    }
    target->Pop(data, basePop);
    GameEvents::Send(MergeGameEventKind::POP);
    // Free cells are counted after the placement, so a result of 0 means this pop used up the last
    // one. Once the tutorial is over the count is skipped and SPACE_FULL is not sent from here.
    if (Model().TutorialEnd || MergeBoardRules::FreeCellCount(Board(), Ground(), tiles_) > 0)
        return true;
    GameEvents::Send(MergeGameEventKind::SPACE_FULL);
    return false;
}

void MergeGameStageManager::AnimTrast() {
    if (_mergeGamePopButton)
        _mergeGamePopButton->AnimTrast();
}

void MergeGameStageManager::ResetPopButtonAnim() {
    if (_mergeGamePopButton)
        _mergeGamePopButton->ResetAnim();
}

bool MergeGameStageManager::IsHouse() const {
    return MergeBoardRules::HasHouse(Board());
}

void MergeGameStageManager::Lock(GridPos pos) {
    if (MergeGameStageGrid* grid = GetGrid(pos))
        grid->Lock();
}

void MergeGameStageManager::UnLock(int _i, GridPos pos) {
    MergeGameStageGrid* grid = GetGrid(pos);
    // A position off the board sends no event. Otherwise each cell sends its own, so a lock of
    // four cells on the board sends UNLOCK four times with the same index.
    if (!grid)
        return;
    grid->UnLock();
    auto params = std::make_shared<GameParams>();
    (*params)[MergeGameEventKind::PARAM_UNLOCK_INDEX] = _i;
    GameEvents::Send(MergeGameEventKind::UNLOCK, params);
}

engine::Vec2 MergeGameStageManager::CellLocalCentre(GridPos pos) const {
    // The half puts the point in the middle of the cell: with an origin of 14 and cells of 162,
    // column 2 has its centre at 14 + 2.5 * 162 = 419.
    return origin_ + engine::Vec2{(static_cast<float>(pos.x) + 0.5f) * cellSize_,
                                  (static_cast<float>(pos.y) + 0.5f) * cellSize_};
}

engine::Vec2 MergeGameStageManager::CellCentre(GridPos pos) const {
    return _gridParent->Transform().WorldMapping().Apply(CellLocalCentre(pos));
}

void MergeGameStageManager::PlayMergeSound() {
    SoundManager* sound = SoundManager::Instance();
    const double now = engine::Engine::Current().Time().time;
    // The step counts merges in an unbroken chain. Merges at 10.0, 11.0 and 12.5 seconds play
    // steps 0, 1 and 0, because the last gap is over 1.2. The far negative starting time makes the
    // first merge step 0, and the chain is kept up even when there is no sound manager.
    mergeChain_ = now - lastMergeTime_ <= kChainSeconds ? mergeChain_ + 1 : 0;
    lastMergeTime_ = now;
    if (sound)
        sound->Play("se1", mergeChain_);
}

}  // namespace qb
