#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace qb {

// One object on the merge board. Saved field by field (by these names) as a cell of the board.
//
// Lv 0 is a source (a tap pops level-1 objects of its kind), 1 to 4 are merge levels and 5 is
// the house. Count means, by level: pops left (source), merge progress toward the level's need
// count (1 to 4), house level (5), pops left of an opened cash chest (0 = still shut).
struct MergeGameStageObjectData {
    static constexpr int SourceLv = 0;
    static constexpr int HouseLv = 5;
    static constexpr float DefaultCopyTimer = 90.0f;

    std::string Kind = "Bag";
    int Lv = 1;
    int Count = 1;
    bool IsLock = false;
    // Rewritten by the cell view on every redraw: ordinary objects may go to the trash.
    bool isDiscardable = false;
    bool IsCopyObject = false;
    // Seconds toward the next payout of a house.
    float coinTimer = 0.0f;
    // Seconds left before a copy vanishes.
    float CopyTimer = DefaultCopyTimer;

    // "Kind_Lv", the key of the collected-items set.
    std::string Name() const;
    // One of the nine merge families.
    bool IsMergeObject() const;
    bool IsCashChest() const;
    // A merge object, or an opened cash chest.
    bool CanTouchMergeObject() const;
    // A worker, or anything at the top level.
    bool IsMaxObject() const;
    bool IsHouse() const;
    // May be dragged.
    bool IsMove() const;

    static bool IsMergeKind(const std::string& kind);

    bool operator==(const MergeGameStageObjectData&) const = default;
};

void to_json(nlohmann::json& j, const MergeGameStageObjectData& d);

}  // namespace qb
