#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"
#include "merge/model/MergeGameStageObjectData.h"
#include "merge/model/MergePowers.h"

namespace qb {

struct ModelObjectData;
class ModelMergeObjectDatas;

// The board's rules as plain functions over the board's records: where a popped object lands,
// which object a tap merges in, what a merge yields, where a drag drops, what a cash chest pops
// and what a copy costs. The views call these and show the outcome; the tests call them with
// no scene at all.
namespace MergeBoardRules {

// The four neighbour steps in search order: left, right, up, down.
inline constexpr std::array<GridPos, 4> directions{GridPos{-1, 0}, GridPos{1, 0}, GridPos{0, -1},
                                                   GridPos{0, 1}};

// A whole-number draw from 0 to 99 (a chance of p % passes when the draw is below p).
using Draw = std::function<int()>;
// Cells a search must pass over as they are now (an object being dragged or flying in).
using CellTest = std::function<bool(GridPos)>;

// An opened cash chest holds this many pops.
inline constexpr int CashChestPops = 8;

int Rows(const MergeBoard& board);
bool IsValid(const MergeBoard& board, GridPos pos);
// The cell's record, or nullptr when the cell is empty or outside the board.
const MergeGameStageObjectData* At(const MergeBoard& board, GridPos pos);
bool IsPlaceable(const MergeMap& ground, const MapObjListScriptable& tiles, GridPos pos);

// Every cell of the board, breadth first from `start` (itself first), neighbours in the order
// of `directions`, each once. Empty when `start` is outside the board.
std::vector<GridPos> SearchOrder(const MergeBoard& board, GridPos start);

// The nearest free cell whose ground takes objects, in search order from `start` (`start`
// itself first); nothing when the board has none.
std::optional<GridPos> FindPopPos(const MergeBoard& board, const MergeMap& ground,
                                  const MapObjListScriptable& tiles, GridPos start);

// Whether the record's level can still rise: a level above the source's, and a picture for
// the level after it. A kind without settings never merges.
bool CanMerge(const MergeGameStageObjectData& data, const ModelObjectData* setting);

// The object a tap on `pos` merges in: of all equal objects (same kind, same level; not a copy,
// not under a lock, not `busy`), the last one the search from `pos` meets, so the farthest.
// Nothing when the tapped object cannot merge, is `busy` itself, or has no equal.
std::optional<GridPos> FindMergePartner(const MergeBoard& board, GridPos pos,
                                        const ModelMergeObjectDatas& settings,
                                        const CellTest& busy = {});

// What merging the partner `partner` into the tapped `target` yields.
struct MergeOutcome {
    // The tapped object afterwards.
    MergeGameStageObjectData target;
    bool levelUp = false;
    // Experience the level-up releases (0 without one).
    int exp = 0;
    bool expDoubled = false;
    // Bank payouts of the level-up (0 when they did not come).
    double bankCoin = 0.0;
    int bankCash = 0;
    // What is left over at the old level (the count beyond the need), and the duplicate a
    // level-up may bring; both are of the target's kind at the old level.
    std::optional<MergeGameStageObjectData> remainder;
    std::optional<MergeGameStageObjectData> duplicate;
};

// The merge of `partner` into `target` with `need` the need count of the target's level.
// Draws, in this order: the doubled count, the instant level-up (only short of the need), and
// on a level-up the doubled experience, the bank coin, the bank cash and the duplicate.
MergeOutcome Merge(const MergeGameStageObjectData& target, const MergeGameStageObjectData& partner,
                   int need, const MergePowers& powers, const Draw& draw);

// Where a merge's leftovers go once the partner's cell `partnerPos` is free: the first of the
// remainder and the duplicate into that cell, the second into the nearest free cell from it.
// When the board has no free cell for the second, it joins the first (they are of one kind and
// level), so nothing is lost and nothing is overwritten.
struct LeftoverPlacement {
    std::vector<std::pair<GridPos, MergeGameStageObjectData>> pops;
    // The second found no cell of its own.
    bool outOfSpace = false;
};
LeftoverPlacement PlaceLeftovers(const MergeBoard& board, const MergeMap& ground,
                                 const MapObjListScriptable& tiles, GridPos partnerPos,
                                 const std::optional<MergeGameStageObjectData>& remainder,
                                 const std::optional<MergeGameStageObjectData>& duplicate);

// The level an object popped from a source gets: the highest level from 2 to 5 whose pop boost
// holds (1 when none does), one more when the expert's extra level holds, capped by the kind's
// pictures. Each boost check draws once, from level 2 up, then the expert's.
int SourcePopLevel(const std::string& kind, const ModelObjectData* setting,
                   const MergePowers& powers, const Draw& draw);

// Rounds to the nearest whole number, halves to the even neighbour (1.5 → 2, 2.5 → 2).
int RoundHalfEven(float value);
// The cells a drag moves across: the release offset in reference pixels (y grows downwards)
// over the cell size, each rounded half to even. A drag down the screen raises the row.
GridPos DragSteps(float offsetX, float offsetY, float cellWidth, float cellHeight);
// Whether an object dragged from `from` may land on `target`: another cell of the board whose
// ground takes objects, not under a lock, free or holding an object that may move itself.
bool CanDropOn(const MergeBoard& board, const MergeMap& ground, const MapObjListScriptable& tiles,
               GridPos from, GridPos target);

// The object the next pop of an opened chest with `count` pops left makes: the pop kinds two
// by two (kinds 0, 0, 1, 1, 2, 2, 3, 3), level 5 on a draw below 3, 4 below 10, else 2.
// A stage with too few kinds uses its last one. Nothing when the stage has no kinds.
std::optional<MergeGameStageObjectData> CashChestPop(int count,
                                                     const std::vector<std::string>& popKinds,
                                                     int draw);

// Merge cash that keeps a copy: for the first stage's main kind 25 at level 4 and 50 at
// level 5, for the others 10 at level 3 and 50 at level 4; 0 (no copy is offered) otherwise.
int CopyCost(const std::string& kind, int lv, const std::string& firstStageMainKind);
// Whether a level-up also pops a copy: a draw of 50 or more, a cost, and the player's level
// at least CopyObjectLv.
bool PopsCopy(int draw, int cost, int playerLv, int copyObjectLv);
// The copy a level-up pops of the levelled object.
MergeGameStageObjectData CopyOf(const MergeGameStageObjectData& levelled);

// Whether any cell holds a house (a touchable object at the top level).
bool HasHouse(const MergeBoard& board);
// Free cells whose ground takes objects.
int FreeCellCount(const MergeBoard& board, const MergeMap& ground,
                  const MapObjListScriptable& tiles);

}  // namespace MergeBoardRules
}  // namespace qb
