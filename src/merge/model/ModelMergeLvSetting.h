#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Color.h"
#include "merge/model/MergeInitMap.h"
#include "merge/model/MergeLockPos.h"
#include "merge/model/ModelMergeInitObject.h"

namespace qb {

// One stage of the merge world: its look, its first board, its lock spaces, the kinds it works
// with and its goal.
struct ModelMergeLvSetting {
    static constexpr int kMinHeight = 3;
    static constexpr int kMaxHeight = 16;

    std::string Lv;
    engine::Color backColor;
    // The two checkerboard colours of the ground.
    engine::Color gridColor;
    engine::Color gridColor2;
    // Shared by copies (the tables are authored once per stage).
    std::shared_ptr<const ModelMergeInitObject> InitObjectSetting;
    std::shared_ptr<const qb::MergeInitMap> InitMapSetting;
    std::shared_ptr<const qb::MergeLockPos> MergeLockPos;
    // The kinds of the stage; index 0 is its main kind. Four of them make its goal.
    std::vector<std::string> popKinds;
    // Objects in a box of each pop kind (parallel to popKinds).
    std::vector<int> boxPopCount;
    int Height = 8;
    int GoalObjectIndex = 0;
    // The goal picture (a resource path), filled when the setting is taken for a stage.
    std::string GoalObjectSprite;

    // A new record with the same values; the authored tables are shared.
    ModelMergeLvSetting CopyError() const { return *this; }
    bool Contains(GridPos p) const { return p.x >= 0 && p.x < 6 && p.y >= 0 && p.y < Height; }

    // One entry of the stage list, validated on its own (`goalCount` pictures exist). Throws
    // MergeFieldError naming the field under `at`.
    static ModelMergeLvSetting FromJson(const nlohmann::json& j, const std::string& at,
                                        std::size_t goalCount);
};

}  // namespace qb
