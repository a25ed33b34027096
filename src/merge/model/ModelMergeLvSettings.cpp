/*
 * Loads the merge world's stage list from JSON and answers lookups by stage level and by goal
 * picture index. Loading reads the goal pictures first, because each stage is then parsed against
 * how many there are. Faults are caught and turned into text for the caller's error list, so the
 * caller gets an object either way, possibly with fewer stages or none.
 */
#include "merge/model/ModelMergeLvSettings.h"

#include "merge/model/MergeJson.h"

namespace qb {

const ModelMergeLvSetting* ModelMergeLvSettings::ForStage(int stageLv) const {
    if (LvSettings.empty())
        return nullptr;
    const long long n = static_cast<long long>(LvSettings.size());
    // C++ gives a negative remainder for levels below 1, so n is added before the second modulo.
    // With n = 3, level 4 gives 0 and level 0 gives (-1 + 3) % 3 = 2. The wider type keeps stageLv
    // - 1 from overflowing at the smallest int.
    const long long i = ((static_cast<long long>(stageLv) - 1) % n + n) % n;
    return &LvSettings[static_cast<std::size_t>(i)];
}

std::string ModelMergeLvSettings::GoalSprite(int index) const {
    const auto& list = GoalObjectSprites.GoalObjectSprite;
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index]
                                                                       : std::string();
}

std::shared_ptr<ModelMergeLvSettings> ModelMergeLvSettings::FromJson(
    const nlohmann::json& doc, const std::string& origin, std::vector<std::string>& errors) {
    auto settings = std::make_shared<ModelMergeLvSettings>();
    try {
        MergeJson::Object(doc, "(document)");
        const nlohmann::json& goals = MergeJson::Object(
            MergeJson::Required(doc, "GoalObjectSprites", ""), "GoalObjectSprites");
        settings->GoalObjectSprites.GoalObjectSprite = MergeJson::StringList(
            MergeJson::Required(goals, "GoalObjectSprite", "GoalObjectSprites"),
            "GoalObjectSprites.GoalObjectSprite");
        MergeJson::Array(MergeJson::Required(doc, "LvSettings", ""), "LvSettings");
    } catch (const MergeFieldError& e) {
        // Goal pictures read before the failure stay in the returned object, for example when only
        // LvSettings is at fault.
        errors.push_back(origin + ": " + e.what() + "; no stages loaded");
        return settings;
    }
    const nlohmann::json& list = doc["LvSettings"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = MergeJson::Index("LvSettings", i);
        try {
            settings->LvSettings.push_back(ModelMergeLvSetting::FromJson(
                list[i], at, settings->GoalObjectSprites.GoalObjectSprite.size()));
        } catch (const MergeFieldError& e) {
            errors.push_back(origin + ": " + e.what() + "; stage left out");
        }
    }
    return settings;
}

}  // namespace qb
