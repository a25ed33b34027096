#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "merge/model/GridPos.h"
#include "merge/model/MapObjListScriptable.h"
#include "merge/model/MergeGameBoxData.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace qb {

// A cell of the board: an object, or nothing.
using MergeCell = std::optional<MergeGameStageObjectData>;
// Rows of 6 cells, row 0 at the top.
using MergeBoard = std::vector<std::vector<MergeCell>>;
// Ground tile id of each cell, the same shape as the board.
using MergeMap = std::vector<std::vector<int>>;
// The box slots; index = the board column the slot pops into. Nothing = an empty slot.
using MergeBoxList = std::vector<std::optional<MergeGameBoxData>>;

// The saved shapes of the board, the ground and the boxes, and how a stored value that is not
// what the game wrote is brought to the nearest sound state. Every repair is reported in
// `problems` (the caller logs them); nothing here throws.
namespace MergeBoardData {

constexpr int kWidth = 6;
constexpr int kBoxSlots = 6;

// As saved: rows of cells, null for an empty cell.
nlohmann::json BoardJson(const MergeBoard& board);
nlohmann::json BoxesJson(const MergeBoxList& boxes);

// A stored board; nothing when it is not a list of rows or has no rows. Rows of another
// width are kept as they are for FitBoard; cells that do not read as objects are emptied, and
// levels and counts out of their range are brought into it.
std::optional<MergeBoard> DecodeBoard(const nlohmann::json& stored, const std::string& key,
                                      std::vector<std::string>& problems);
// A stored ground; nothing when it is not a list of rows of tile ids.
std::optional<MergeMap> DecodeMap(const nlohmann::json& stored, const std::string& key,
                                  std::vector<std::string>& problems);
// A stored box list, exactly kBoxSlots long: boxes past the last slot move to empty slots
// (or are reported and dropped when there is none).
MergeBoxList DecodeBoxes(const nlohmann::json& stored, const std::string& key,
                         std::vector<std::string>& problems);

// Brings board and ground to `rows` rows of kWidth cells. Objects that do not fit move to free
// cells with placeable ground, first outside `lockedCells`, then anywhere; one with no free cell
// left is reported and dropped. Tile ids the tile list does not have become plain ground.
void FitBoard(MergeBoard& board, MergeMap& map, int rows, const MapObjListScriptable& tiles,
              const std::set<GridPos>& lockedCells, std::vector<std::string>& problems);

}  // namespace MergeBoardData
}  // namespace qb
