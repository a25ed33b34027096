#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "merge/model/MergeGameStageObjectData.h"

namespace qb {

// Extra flags per object and level (assets/data/ModelMergeObjectSetting.json). Kept with the
// content; no rule of the game reads them yet.
class ModelMergeObjectSetting {
public:
    static constexpr const char* kAssetName = "ModelMergeObjectSetting";

    enum class AddSetting : std::int32_t {
        None = 0,
        NonDelete = 1,
        NonDrag = 2,
        Pop = 3,
        Merge = 4,
        Worker = 5,
    };
    struct ObjectSetting {
        std::string Kind{};  // "<kind>_<level>", as MergeGameStageObjectData::Name()
        std::vector<AddSetting> addSettingList{};
    };

    std::vector<ObjectSetting> ObjectSettingList;

    // The setting whose key is the object's Name(); nullptr when there is none. The lookup table
    // is built on the first call.
    const ObjectSetting* GetSetting(const MergeGameStageObjectData& data) const;

    // {"ObjectSettingList": [{"Kind": "Bag_0", "addSettingList": ["NonDrag", …]}, …]}; flags by
    // name or number. A bad entry is reported and left out.
    static std::shared_ptr<ModelMergeObjectSetting> FromJson(const nlohmann::json& doc,
                                                             const std::string& origin,
                                                             std::vector<std::string>& errors);

private:
    mutable std::map<std::string, std::size_t> dic;
};

}  // namespace qb
