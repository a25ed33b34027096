#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "merge/model/MergePowers.h"

namespace engine {
class Resources;
}

namespace qb {

// Which objects a boost applies to: the stage's first four pop kinds by position, any other
// kind, or every kind.
enum class MergeBoostObjectKind : std::int32_t {
    None = 0,
    ALL = 1,
    Other = 2,
    Object1 = 10,
    Object2 = 11,
    Object3 = 12,
    Object4 = 13,
};

// One row of the boost tab: what it raises, for which objects and level, by how much and for
// how many merge coins at stage level 1. Id is the row's position in its list.
struct MergeBoostItem {
    MergeBoostKind mergeBoostKind = MergeBoostKind::BatchMulti;
    MergeBoostObjectKind mergeBoostObjectKind = MergeBoostObjectKind::None;
    int Cost = 0;
    int Power = 0;
    int Level = 0;
    int Id = 0;
};

// A row's look by boost kind: the keyed format of its text and its icon.
struct MergeBoostKindSetting {
    MergeBoostKind mergeBoostKind = MergeBoostKind::BatchMulti;
    std::string KindName;
    std::string KindSprite;
};

// The authored boost rows and their looks (data/MergeBoostItems.json and
// data/MergeBoostKindSettings.json).
struct MergeBoostItems {
    static constexpr const char* kItemsAsset = "MergeBoostItems";
    static constexpr const char* kKindsAsset = "MergeBoostKindSettings";

    std::vector<MergeBoostItem> MergeBoostItemList;
    std::vector<MergeBoostKindSetting> MergeBoostSetting;

    // Numbers the rows by position.
    void SetID();
    const MergeBoostKindSetting* GetKindSetting(MergeBoostKind kind) const;

    // {"MergeBoostItemList": [{"MergeBoostKind", "MergeBoostObjectKind", "Cost", "Power",
    // "Level"}, …]} and {"MergeBoostSetting": [{"MergeBoostKind", "KindName", "KindSprite"}]}.
    // A row that does not read (unknown kind, negative cost or power, a level outside 0 to 5)
    // is left out and named in `errors`; the rows are numbered after.
    static MergeBoostItems FromJson(const nlohmann::json& items, const nlohmann::json& kinds,
                                    const std::string& origin, std::vector<std::string>& errors);
    // Reads both files; a missing or unreadable file is logged and gives no rows.
    static MergeBoostItems Load(const engine::Resources& resources);
};

std::optional<MergeBoostKind> MergeBoostKindFromInt(int value);
std::optional<MergeBoostObjectKind> MergeBoostObjectKindFromInt(int value);

}  // namespace qb
