#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableModelBase.h"
#include "merge/model/ModelMergeLvSetting.h"

namespace qb {

// The pictures a stage goal can show.
struct MergeGoalObjectSpriteSettings {
    std::vector<std::string> GoalObjectSprite;
};

// The stages of the merge world (assets/data/ModelMergeLvSettings.json). Stage n uses entry
// (n - 1) mod count, so the list repeats.
class ModelMergeLvSettings : public ScriptableModelBase {
public:
    static constexpr const char* kAssetName = "ModelMergeLvSettings";

    MergeGoalObjectSpriteSettings GoalObjectSprites;
    std::vector<ModelMergeLvSetting> LvSettings;

    // Entry (stageLv - 1) mod count; nullptr when there is none.
    const ModelMergeLvSetting* ForStage(int stageLv) const;
    // GoalObjectSprite[index], or empty for an index it does not have.
    std::string GoalSprite(int index) const;

    // {"GoalObjectSprites": {"GoalObjectSprite": [...]}, "LvSettings": [...]}. A bad stage is
    // reported in `errors` (origin, field, reason) and left out.
    static std::shared_ptr<ModelMergeLvSettings> FromJson(const nlohmann::json& doc,
                                                          const std::string& origin,
                                                          std::vector<std::string>& errors);
};

}  // namespace qb
