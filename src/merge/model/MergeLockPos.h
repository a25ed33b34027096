#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "merge/model/GridPos.h"

namespace qb {

// The nine lock spaces of a stage, in lock order: the anchor cell of each and the cells it
// covers, relative to the anchor (the anchor itself only when (0, 0) is listed).
struct MergeLockPos {
    std::vector<GridPos> DataList;
    std::vector<std::vector<GridPos>> LockRelativePos;

    // The board cells lock space `index` covers; empty for an index it does not have.
    std::vector<GridPos> CoveredCells(std::size_t index) const;

    // {"DataList": [[x, y], …], "LockRelativePos": [[[dx, dy], …], …]} with one list of covered
    // cells per anchor; throws MergeFieldError.
    static MergeLockPos FromJson(const nlohmann::json& j, const std::string& at);
};

}  // namespace qb
