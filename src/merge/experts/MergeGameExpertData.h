#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "merge/model/MergePowers.h"

namespace engine {
class Resources;
}

namespace qb {

enum class MergeGameExpertRare : std::int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
};

inline constexpr int kExpertRareCount = 3;

// Index 0..2 of a rarity; -1 for a value outside the enumeration.
int ExpertRareIndex(MergeGameExpertRare rare);
// "Common", "Rare", "Epic"; empty outside the enumeration.
std::string ExpertRareName(MergeGameExpertRare rare);

struct MergeGameExpertPower {
    MergeGameExpertPowerKind Kind = MergeGameExpertPowerKind::None;
    int Value = 0;  // percent
};

// One expert as authored.
struct MergeGameExpertData {
    int ID = -1;
    std::vector<MergeGameExpertPower> PowerList;
    std::string NameKey;  // text-table key of the name
    std::string Icon;     // sprite path
    MergeGameExpertRare rare = MergeGameExpertRare::Common;
    // The object kind whose first level-5 object brings this expert; empty for none.
    std::string Kind;
};

// Every expert of the game, in display order.
struct MergeGameExpertDatas {
    std::vector<MergeGameExpertData> DataList;
};

// The experts a draw of one rarity can yield, by ID, in pool order.
struct MergeGameExpertGachas {
    std::vector<int> DataList;
};

// The authored expert file (assets/data/MergeGameExpertDatas.json): the definitions, the three
// draw pools and the rarity colours.
//
//   {"RareColors": ["#RRGGBB" ×3],
//    "DataList": [{"ID", "NameKey", "Icon", "rare" (0..2), "Kind"?, "PowerList": [{"Kind",
//    "Value"}]}], "Gachas": [[ID…] ×3]}
//
// A bad definition (missing field, duplicate ID, unknown rarity or power kind, a negative value)
// is reported and left out; a pool entry naming no definition, or one of another rarity, or
// twice, is reported and left out, so a draw never yields what it does not show.
struct MergeGameExpertAsset {
    static constexpr const char* kAssetName = "MergeGameExpertDatas";

    MergeGameExpertDatas datas;
    std::array<MergeGameExpertGachas, kExpertRareCount> gachas{};
    std::array<engine::Color, kExpertRareCount> rareColors{DefaultRareColors()};

    static std::array<engine::Color, kExpertRareCount> DefaultRareColors();

    static MergeGameExpertAsset FromJson(const nlohmann::json& doc, const std::string& origin,
                                         std::vector<std::string>& errors);
    // Reads the authored file; problems are logged, a missing file gives no experts.
    static MergeGameExpertAsset Load(const engine::Resources& resources);
};

}  // namespace qb
