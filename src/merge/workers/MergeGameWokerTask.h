#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"

namespace qb {

// What a worker walks to: a cell to merge or pop from, or a box slot to open.
struct MergeGameWokerTask {
    enum class ActionType : std::int32_t {
        OpenBox = 0,
        MergeItem = 1,
    };

    std::optional<GridPos> targetGrid;
    // The box slot (slot order), or -1.
    int targetBoxSpace = -1;
    ActionType actionType = ActionType::MergeItem;

    // Nothing left to do at the cell: it is empty, holds a copy, or an opened cash chest
    // with no pops left.
    static bool IsNonWork(const MergeCell& cell);

    // "MergeGameWokerTask <action> [targetGrid <x,y>] [targetBoxSpace <slot>]"
    std::string ToString() const;

    bool operator==(const MergeGameWokerTask&) const = default;
};

}  // namespace qb
