/*
 * Writes the merge board and box slots as JSON, and reads them and the ground back from storage,
 * mending what is damaged instead of failing. The decoders check single values and keep the stored
 * shape of board and ground, so FitBoard has to run afterwards to bring both to the stage's size.
 * Whatever is changed or dropped along the way is mostly told in `problems`, which callers pass
 * through all the steps.
 */
#include "merge/model/MergeBoardData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qb::MergeBoardData {
namespace {

using nlohmann::json;

constexpr int kHouseLvMax = 50;    // a house levels up to 50
constexpr int kCashChestPops = 8;  // an opened chest holds eight pops

// Row comes before column here, so "[2][3]" is row 2, column 3, while a GridPos is written as [x,
// y].
std::string At(const std::string& key, std::size_t row, std::size_t col) {
    return key + "[" + std::to_string(row) + "][" + std::to_string(col) + "]";
}

bool IsWholeInt(const json& v) {
    if (!v.is_number_integer())
        return false;
    // Read in the wide type first, so 3000000000 is refused instead of being cut down to some
    // other int.
    const long long n = v.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// Reads one field of a stored record into `out` when present and of the right type; a wrong
// type keeps the default and is reported.
template <class T>
void ReadField(const json& object, const char* name, T& out, const std::string& at,
               std::vector<std::string>& problems) {
    // A missing field and a null one both keep the default without a report.
    if (!object.contains(name) || object[name].is_null())
        return;
    const json& v = object[name];
    bool ok = false;
    if constexpr (std::is_same_v<T, std::string>) {
        ok = v.is_string();
    } else if constexpr (std::is_same_v<T, bool>) {
        ok = v.is_boolean();
    } else if constexpr (std::is_same_v<T, int>) {
        ok = IsWholeInt(v);
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers are accepted for a float field too, so a timer stored as 3 is read.
        ok = v.is_number() && std::isfinite(v.get<double>());
    }
    if (!ok) {
        problems.push_back(at + "." + name + ": unreadable (" + v.dump() + "); default kept");
        return;
    }
    out = v.get<T>();
}

MergeCell DecodeCell(const json& v, const std::string& at, std::vector<std::string>& problems) {
    // Null is how BoardJson writes an empty cell, so it is no problem to report.
    if (v.is_null())
        return std::nullopt;
    if (!v.is_object()) {
        problems.push_back(at + ": not an object (" + v.dump() + "); the cell is left empty");
        return std::nullopt;
    }
    MergeGameStageObjectData d;
    ReadField(v, "Kind", d.Kind, at, problems);
    ReadField(v, "Lv", d.Lv, at, problems);
    ReadField(v, "Count", d.Count, at, problems);
    ReadField(v, "IsLock", d.IsLock, at, problems);
    ReadField(v, "isDiscardable", d.isDiscardable, at, problems);
    ReadField(v, "IsCopyObject", d.IsCopyObject, at, problems);
    ReadField(v, "coinTimer", d.coinTimer, at, problems);
    ReadField(v, "CopyTimer", d.CopyTimer, at, problems);
    if (d.Kind.empty()) {
        problems.push_back(at + ": an object without a kind; the cell is left empty");
        return std::nullopt;
    }
    // Done before the count is checked, because the count's limits depend on the level: a level of
    // -2 becomes 0 and is then treated as level 0.
    const int lv = std::clamp(d.Lv, 0, MergeGameStageObjectData::HouseLv);
    if (lv != d.Lv) {
        problems.push_back(at + ": " + d.Kind + " at level " + std::to_string(d.Lv) +
                           " has no such level; loaded at level " + std::to_string(lv));
        d.Lv = lv;
    }
    // Kept to tell after the clamping whether the count was changed.
    const int count = d.Count;
    // The chest test comes before the level tests, so a chest follows its own limit at whatever
    // level: 12 pops become 8, and 0 is allowed.
    if (d.IsCashChest()) {
        d.Count = std::clamp(d.Count, 0, kCashChestPops);
    } else if (d.Lv == MergeGameStageObjectData::SourceLv) {
        // Only merge objects are removed for having no pops; others at this level keep their count
        // as stored.
        if (d.IsMergeObject() && d.Count <= 0) {
            problems.push_back(at + ": " + d.Name() +
                               " has no pops left; removed as it would "
                               "have been");
            return std::nullopt;
        }
    } else if (d.Lv == MergeGameStageObjectData::HouseLv) {
        // For a house the count is its own level, so 0 loads as 1 and 60 as 50.
        d.Count = std::clamp(d.Count, 1, kHouseLvMax);
    } else {
        d.Count = std::max(d.Count, 1);
    }
    if (count != d.Count)
        problems.push_back(at + ": " + d.Name() + " count " + std::to_string(count) +
                           " is out of range; loaded as " + std::to_string(d.Count));
    return d;
}

std::optional<MergeGameBoxData> DecodeBox(const json& v, const std::string& at,
                                          std::vector<std::string>& problems) {
    if (v.is_null())
        return std::nullopt;
    if (!v.is_object()) {
        problems.push_back(at + ": not a box (" + v.dump() + "); the slot is left empty");
        return std::nullopt;
    }
    MergeGameBoxData b;
    ReadField(v, "Kind", b.Kind, at, problems);
    ReadField(v, "Count", b.Count, at, problems);
    ReadField(v, "AdTimer", b.AdTimer, at, problems);
    ReadField(v, "IsAd", b.IsAd, at, problems);
    ReadField(v, "IsRewarded", b.IsRewarded, at, problems);
    // Tested after the reads, so a count that was unreadable is judged by the default it kept.
    if (b.Kind.empty() || b.Count <= 0) {
        problems.push_back(at + ": " + b.ToString() + " holds nothing; the slot is left empty");
        return std::nullopt;
    }
    return b;
}

}  // namespace

// Empty cells are written as null rather than skipped, so each object's place in the row gives its
// column on reading.
json BoardJson(const MergeBoard& board) {
    json rows = json::array();
    for (const auto& row : board) {
        json cells = json::array();
        for (const MergeCell& cell : row)
            cells.push_back(cell ? json(*cell) : json(nullptr));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Empty slots are written as null, so the boxes after them keep their slot numbers.
json BoxesJson(const MergeBoxList& boxes) {
    json list = json::array();
    for (const auto& box : boxes)
        list.push_back(box ? json(*box) : json(nullptr));
    return list;
}

std::optional<MergeBoard> DecodeBoard(const json& stored, const std::string& key,
                                      std::vector<std::string>& problems) {
    // No value tells the caller to build the stage's first board; damage further in costs only the
    // row or cell concerned.
    if (!stored.is_array() || stored.empty()) {
        problems.push_back(key + ": not a list of rows; the stage's first board is built");
        return std::nullopt;
    }
    MergeBoard board;
    for (std::size_t r = 0; r < stored.size(); ++r) {
        std::vector<MergeCell> row;
        // The damaged row is still added, empty, so the rows below it keep their numbers.
        if (!stored[r].is_array()) {
            problems.push_back(key + "[" + std::to_string(r) + "]: not a row; left empty");
        } else {
            for (std::size_t c = 0; c < stored[r].size(); ++c)
                row.push_back(DecodeCell(stored[r][c], At(key, r, c), problems));
        }
        board.push_back(std::move(row));
    }
    return board;
}

std::optional<MergeMap> DecodeMap(const json& stored, const std::string& key,
                                  std::vector<std::string>& problems) {
    if (!stored.is_array() || stored.empty()) {
        problems.push_back(key + ": not a list of rows; the stage's ground is built");
        return std::nullopt;
    }
    MergeMap map;
    for (std::size_t r = 0; r < stored.size(); ++r) {
        std::vector<int> row;
        if (stored[r].is_array()) {
            for (std::size_t c = 0; c < stored[r].size(); ++c) {
                // Only the type is checked here; whether the tile exists is settled in FitBoard,
                // which knows the tile list.
                if (IsWholeInt(stored[r][c])) {
                    row.push_back(stored[r][c].get<int>());
                } else {
                    problems.push_back(At(key, r, c) + ": not a tile id; plain ground");
                    row.push_back(0);
                }
            }
        } else {
            problems.push_back(key + "[" + std::to_string(r) + "]: not a row; plain ground");
        }
        map.push_back(std::move(row));
    }
    return map;
}

MergeBoxList DecodeBoxes(const json& stored, const std::string& key,
                         std::vector<std::string>& problems) {
    // The result has kBoxSlots entries whatever was stored; a shorter list leaves the rest empty.
    MergeBoxList boxes(kBoxSlots);
    if (stored.is_null())
        return boxes;
    if (!stored.is_array()) {
        problems.push_back(key + ": not a list of boxes; the slots are empty");
        return boxes;
    }
    // Boxes past the last slot wait here until the regular slots are filled, so they take only
    // slots that are really free.
    std::vector<MergeGameBoxData> extra;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        auto box = DecodeBox(stored[i], key + "[" + std::to_string(i) + "]", problems);
        if (!box)
            continue;
        if (i < boxes.size())
            boxes[i] = std::move(box);
        else
            extra.push_back(std::move(*box));
    }
    for (MergeGameBoxData& box : extra) {
        // Takes the lowest free slot; each moved box fills its own, so the next search goes
        // further.
        auto free = std::find(boxes.begin(), boxes.end(), std::nullopt);
        if (free == boxes.end()) {
            problems.push_back(key + ": " + box.ToString() +
                               " is past the last slot and no slot is free; dropped");
            continue;
        }
        // The message is built before the move, while the box still has its contents.
        problems.push_back(key + ": " + box.ToString() + " was past the last slot; moved to slot " +
                           std::to_string(free - boxes.begin()));
        *free = std::move(box);
    }
    return boxes;
}

void FitBoard(MergeBoard& board, MergeMap& map, int rows, const MapObjListScriptable& tiles,
              const std::set<GridPos>& lockedCells, std::vector<std::string>& problems) {
    // At least one row is kept, even when `rows` is 0 or negative.
    const std::size_t height = static_cast<std::size_t>(std::max(rows, 1));
    std::vector<MergeGameStageObjectData> homeless;
    if (board.size() != height)
        problems.push_back("board: " + std::to_string(board.size()) + " rows brought to " +
                           std::to_string(height));
    for (std::size_t r = 0; r < board.size(); ++r) {
        auto& row = board[r];
        if (row.size() != kWidth)
            problems.push_back("board row " + std::to_string(r) + ": " +
                               std::to_string(row.size()) + " cells brought to " +
                               std::to_string(kWidth));
        // A row that stays gives up only the cells past kWidth, while a row past the new height
        // gives up all of them. With height 5, row 5 is collected from column 0 and row 4 from
        // column kWidth.
        for (std::size_t c = r < height ? kWidth : 0; c < row.size(); ++c)
            if (row[c])
                homeless.push_back(std::move(*row[c]));
        // Cut only after the objects outside were collected, or they would be lost; short rows
        // gain empty cells.
        row.resize(kWidth);
    }
    board.resize(height, std::vector<MergeCell>(kWidth));

    // Added rows and cells become plain ground. The ids are mended before objects are placed,
    // since placing asks whether each tile is placeable.
    map.resize(height);
    for (std::size_t r = 0; r < height; ++r) {
        map[r].resize(kWidth, 0);
        for (std::size_t c = 0; c < kWidth; ++c) {
            int& id = map[r][c];
            if (id < 0 || id >= static_cast<int>(tiles.ObjList.size())) {
                problems.push_back(At("ground", r, c) + ": tile " + std::to_string(id) +
                                   " does not exist; plain ground");
                id = 0;
            }
        }
    }

    // Moved objects go to the lowest free cells first, where the play starts.
    auto place = [&](MergeGameStageObjectData& d, bool allowLocked) {
        // The index is lowered inside the test, so height 5 visits rows 4 down to 0 and the
        // unsigned value never wraps within the loop.
        for (std::size_t r = height; r-- > 0;)
            for (std::size_t c = 0; c < kWidth; ++c) {
                const GridPos p{static_cast<int>(c), static_cast<int>(r)};
                if (board[r][c] || !tiles.IsPlaceable(map[r][c]))
                    continue;
                // Locked cells are passed over on the first try.
                if (!allowLocked && lockedCells.count(p))
                    continue;
                problems.push_back("board: " + d.Name() + " moved to [" + std::to_string(p.x) +
                                   ", " + std::to_string(p.y) + "]");
                // The object is moved out only on success, so after a failed try it is whole for
                // the next one and for the message that it was dropped.
                board[r][c] = std::move(d);
                return true;
            }
        return false;
    };
    // Each object tries the unlocked cells first, then the locked ones, and is dropped only when
    // both fail.
    for (MergeGameStageObjectData& d : homeless)
        if (!place(d, false) && !place(d, true))
            problems.push_back("board: no free cell left for " + d.Name() + "; dropped");
}

}  // namespace qb::MergeBoardData
