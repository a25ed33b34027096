/*
 * Loads the extra flags of objects from JSON and looks them up by a key made of kind and level.
 * FromJson builds each entry in a local object and stores it only when its key and all its flags
 * were read, so one bad flag drops the whole entry. GetSetting fills its table from
 * ObjectSettingList on first use, so the list must be complete by then.
 */
#include "merge/model/ModelMergeObjectSetting.h"

#include "merge/model/MergeJson.h"

namespace qb {
namespace {

using AddSetting = ModelMergeObjectSetting::AddSetting;

AddSetting FlagFrom(const nlohmann::json& j, const std::string& at) {
    static constexpr std::pair<const char*, AddSetting> kNames[] = {
        {"None", AddSetting::None},       {"NonDelete", AddSetting::NonDelete},
        {"NonDrag", AddSetting::NonDrag}, {"Pop", AddSetting::Pop},
        {"Merge", AddSetting::Merge},     {"Worker", AddSetting::Worker}};
    // Names must match exactly, including case. A numeric string such as "3" is not taken as a
    // number; it fails as an unknown name.
    if (j.is_string()) {
        for (const auto& [name, flag] : kNames)
            if (j.get<std::string>() == name)
                return flag;
        throw MergeFieldError(at, "must be None, NonDelete, NonDrag, Pop, Merge or Worker");
    }
    const int v = MergeJson::Int(j, at);
    // The range is tested before the cast, because a cast from int would also accept values that
    // no enumerator has. Worker is the upper bound, so a flag added after it must move this limit,
    // the name table and both messages.
    if (v < 0 || v > static_cast<int>(AddSetting::Worker))
        throw MergeFieldError(at, "must be 0 to 5");
    return static_cast<AddSetting>(v);
}

}  // namespace

const ModelMergeObjectSetting::ObjectSetting* ModelMergeObjectSetting::GetSetting(
    const MergeGameStageObjectData& data) const {
    // Repeated keys are not refused on loading; emplace leaves an existing key alone, so the first
    // entry is the one found.
    if (dic.empty())
        for (std::size_t i = 0; i < ObjectSettingList.size(); ++i)
            dic.emplace(ObjectSettingList[i].Kind, i);
    // The key must be spelled as in the data: kind "Bag" at level 0 looks for "Bag_0". Each level
    // needs its own entry, as there is no fallback to another level.
    auto it = dic.find(data.Kind + "_" + std::to_string(data.Lv));
    if (it == dic.end() || it->second >= ObjectSettingList.size())
        return nullptr;
    return &ObjectSettingList[it->second];
}

std::shared_ptr<ModelMergeObjectSetting> ModelMergeObjectSetting::FromJson(
    const nlohmann::json& doc, const std::string& origin, std::vector<std::string>& errors) {
    auto settings = std::make_shared<ModelMergeObjectSetting>();
    if (!doc.is_object() || !doc.contains("ObjectSettingList") ||
        !doc["ObjectSettingList"].is_array()) {
        errors.push_back(origin + ": ObjectSettingList: missing or not a list; none loaded");
        return settings;
    }
    const nlohmann::json& list = doc["ObjectSettingList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = MergeJson::Index("ObjectSettingList", i);
        try {
            MergeJson::Object(list[i], at);
            ObjectSetting s;
            s.Kind = MergeJson::String(MergeJson::Required(list[i], "Kind", at),
                                       MergeJson::Field(at, "Kind"));
            const std::string flagsAt = MergeJson::Field(at, "addSettingList");
            const nlohmann::json& flags =
                MergeJson::Array(MergeJson::Required(list[i], "addSettingList", at), flagsAt);
            for (std::size_t k = 0; k < flags.size(); ++k)
                s.addSettingList.push_back(FlagFrom(flags[k], MergeJson::Index(flagsAt, k)));
            settings->ObjectSettingList.push_back(std::move(s));
        } catch (const MergeFieldError& e) {
            errors.push_back(origin + ": " + e.what() + "; entry left out");
        }
    }
    return settings;
}

}  // namespace qb
