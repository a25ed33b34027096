/*
 * Loads the lock spaces of a stage and works out which board cells each one covers. The two lists
 * run in parallel: entry i of one belongs to entry i of the other, which FromJson enforces and
 * CoveredCells relies on.
 */
#include "merge/model/MergeLockPos.h"

#include "merge/model/MergeJson.h"

namespace qb {

std::vector<GridPos> MergeLockPos::CoveredCells(std::size_t index) const {
    std::vector<GridPos> cells;
    // Both lists are checked, since a value filled by hand may have lists of different lengths.
    if (index >= DataList.size() || index >= LockRelativePos.size())
        return cells;
    // Offsets are added to the anchor: anchor (2, 3) with offset (1, 0) covers (3, 3). The results
    // are not cut to the board.
    for (const GridPos& offset : LockRelativePos[index])
        cells.push_back(DataList[index] + offset);
    return cells;
}

MergeLockPos MergeLockPos::FromJson(const nlohmann::json& j, const std::string& at) {
    MergeJson::Object(j, at);
    MergeLockPos locks;
    const std::string anchorsAt = MergeJson::Field(at, "DataList");
    const nlohmann::json& anchors =
        MergeJson::Array(MergeJson::Required(j, "DataList", at), anchorsAt);
    for (std::size_t i = 0; i < anchors.size(); ++i)
        locks.DataList.push_back(MergeJson::Pos(anchors[i], MergeJson::Index(anchorsAt, i)));
    const std::string coveredAt = MergeJson::Field(at, "LockRelativePos");
    const nlohmann::json& covered =
        MergeJson::Array(MergeJson::Required(j, "LockRelativePos", at), coveredAt);
    // A missing list would shift or drop the cover of an anchor, so unequal counts fail the whole
    // load.
    if (covered.size() != anchors.size())
        throw MergeFieldError(coveredAt, "needs one list of cells per anchor (" +
                                             std::to_string(anchors.size()) + "), has " +
                                             std::to_string(covered.size()));
    for (std::size_t i = 0; i < covered.size(); ++i) {
        const std::string e = MergeJson::Index(coveredAt, i);
        MergeJson::Array(covered[i], e);
        // Without covered cells a lock would hide nothing on the board, so an empty list is an
        // error.
        if (covered[i].empty())
            throw MergeFieldError(e, "a lock space covers at least one cell");
        std::vector<GridPos> cells;
        for (std::size_t k = 0; k < covered[i].size(); ++k)
            cells.push_back(MergeJson::Pos(covered[i][k], MergeJson::Index(e, k)));
        locks.LockRelativePos.push_back(std::move(cells));
    }
    return locks;
}

}  // namespace qb
