/*
 * Turns the JSON list of object kinds into checked settings and finds them by kind. FromJson runs
 * each element through Entry, which throws on the first broken rule, and the catch beside it
 * records the message and moves on to the next element. Accepted entries therefore keep rules the
 * lookups lean on: a non-empty kind, need counts of at least 1 and no blank picture names.
 * GetSetting searches through an index table over Datas, so Datas has to be filled before the
 * first lookup.
 */
#include "merge/model/ModelMergeObjectDatas.h"

#include <set>

#include "merge/model/MergeGameStageObjectData.h"
#include "merge/model/MergeJson.h"

namespace qb {
namespace {

constexpr int kMergeLevels = 5;  // need counts for levels 0 to 4
// Levels run from 0 to HouseLv inclusive, hence the + 1.
constexpr int kMergePictures = MergeGameStageObjectData::HouseLv + 1;

// Reads one element and checks it in two passes: first each field alone, then the fields against
// each other. Nothing reaches the caller unless both passes succeed, since a throw discards the
// local d.
ModelObjectData Entry(const nlohmann::json& j, const std::string& at) {
    MergeJson::Object(j, at);
    ModelObjectData d;
    d.Kind = MergeJson::String(MergeJson::Required(j, "Kind", at), MergeJson::Field(at, "Kind"));
    if (d.Kind.empty())
        throw MergeFieldError(MergeJson::Field(at, "Kind"), "must not be empty");
    // Needs Kind to be read already, as it is the fallback for a missing Name.
    d.Name = MergeJson::String(j, "Name", at, d.Kind);
    d.IsMergeObject = MergeJson::Bool(j, "IsMergeObject", at, false);
    d.otherObject = MergeJson::String(j, "otherObject", at, "");
    d.BoxSpriteList = MergeJson::String(j, "BoxSpriteList", at, "");
    d.BoxOpenSprite = MergeJson::String(j, "BoxOpenSprite", at, "");
    d.Expert = MergeJson::Int(j, "Expert", at, -1);
    d.BoxCount = MergeJson::Int(j, "BoxCount", at, 0);
    if (d.BoxCount < 0)
        throw MergeFieldError(MergeJson::Field(at, "BoxCount"), "must be 0 or more");
    // A missing list stays empty here; whether that is allowed depends on the kind and is decided
    // further down.
    if (j.contains("NeedCount"))
        d.NeedCount = MergeJson::IntList(j["NeedCount"], MergeJson::Field(at, "NeedCount"));
    if (j.contains("ObjectSpriteList"))
        d.ObjectSpriteList =
            MergeJson::StringList(j["ObjectSpriteList"], MergeJson::Field(at, "ObjectSpriteList"));
    for (std::size_t i = 0; i < d.NeedCount.size(); ++i)
        if (d.NeedCount[i] < 1)
            throw MergeFieldError(MergeJson::Index(MergeJson::Field(at, "NeedCount"), i),
                                  "a need count is at least 1");
    for (std::size_t i = 0; i < d.ObjectSpriteList.size(); ++i)
        if (d.ObjectSpriteList[i].empty())
            throw MergeFieldError(MergeJson::Index(MergeJson::Field(at, "ObjectSpriteList"), i),
                                  "must name a picture");

    // The flag and IsMergeKind must agree in both directions: a flagged kind has to be a family,
    // and a family has to be flagged. MergeObjectKinds can then go by the flag alone.
    if (d.IsMergeObject) {
        if (!MergeGameStageObjectData::IsMergeKind(d.Kind))
            throw MergeFieldError(MergeJson::Field(at, "IsMergeObject"),
                                  "'" + d.Kind + "' is not one of the nine merge families");
        if (d.IsOther())
            throw MergeFieldError(MergeJson::Field(at, "otherObject"),
                                  "a merge family places no component");
        // Extra counts are accepted; only a list shorter than five is refused.
        if (d.NeedCount.size() < kMergeLevels)
            throw MergeFieldError(MergeJson::Field(at, "NeedCount"),
                                  "a merge family needs counts for levels 0 to 4");
        // The length must match exactly because TopLv is derived from it: 6 pictures give top
        // level 5, and one more would raise the top level to 6.
        if (d.ObjectSpriteList.size() != kMergePictures)
            throw MergeFieldError(MergeJson::Field(at, "ObjectSpriteList"),
                                  "a merge family has pictures for levels 0 to 5 (6 entries)");
        if (d.BoxSpriteList.empty())
            throw MergeFieldError(MergeJson::Field(at, "BoxSpriteList"),
                                  "a merge family has a box picture");
    } else if (MergeGameStageObjectData::IsMergeKind(d.Kind)) {
        throw MergeFieldError(MergeJson::Field(at, "IsMergeObject"),
                              "'" + d.Kind + "' is a merge family");
    } else if (d.IsOther() && d.ObjectSpriteList.empty()) {
        throw MergeFieldError(MergeJson::Field(at, "ObjectSpriteList"),
                              "a placed kind has at least its level-0 picture");
    }
    return d;
}

}  // namespace

// For loaded entries 0 clearly means that the level has no count, since Entry refuses counts below
// 1.
int ModelObjectData::NeedCountOf(int lv) const {
    return lv >= 0 && lv < static_cast<int>(NeedCount.size()) ? NeedCount[lv] : 0;
}

std::string ModelObjectData::SpriteOf(int lv) const {
    return lv >= 0 && lv < static_cast<int>(ObjectSpriteList.size()) ? ObjectSpriteList[lv]
                                                                     : std::string();
}

const ModelObjectData* ModelMergeObjectDatas::GetSetting(const std::string& kind) const {
    // Once it has entries the table is not rebuilt, so later changes to Datas would not be seen
    // under their new kinds. While Datas is empty the table stays empty too, and the next call
    // tries again.
    if (dataDic.empty())
        for (std::size_t i = 0; i < Datas.size(); ++i)
            dataDic.emplace(Datas[i].Kind, i);  // the first entry of a kind wins
    auto it = dataDic.find(kind);
    // The table holds positions, not pointers; the size test covers a Datas that has shrunk since
    // the table was built.
    if (it == dataDic.end() || it->second >= Datas.size())
        return nullptr;
    // The pointer leads into the vector, so it holds only until Datas is reallocated or the entry
    // is removed.
    return &Datas[it->second];
}

std::vector<std::string> ModelMergeObjectDatas::MergeObjectKinds() const {
    std::vector<std::string> kinds;
    for (const ModelObjectData& d : Datas)
        if (d.IsMergeObject)
            kinds.push_back(d.Kind);
    return kinds;
}

std::shared_ptr<ModelMergeObjectDatas> ModelMergeObjectDatas::FromJson(
    const nlohmann::json& doc, const std::string& origin, std::vector<std::string>& errors) {
    auto datas = std::make_shared<ModelMergeObjectDatas>();
    if (!doc.is_object() || !doc.contains("Datas") || !doc["Datas"].is_array()) {
        errors.push_back(origin + ": Datas: missing or not a list; no object settings loaded");
        return datas;
    }
    std::set<std::string> seen;
    const nlohmann::json& list = doc["Datas"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = MergeJson::Index("Datas", i);
        try {
            ModelObjectData d = Entry(list[i], at);
            // A kind is noted only after Entry has accepted it. If the first entry of a kind is
            // broken and the second is good, the second is loaded rather than reported as a
            // repeat.
            if (!seen.insert(d.Kind).second)
                throw MergeFieldError(MergeJson::Field(at, "Kind"),
                                      "'" + d.Kind + "' is listed twice");
            datas->Datas.push_back(std::move(d));
        } catch (const MergeFieldError& e) {
            errors.push_back(origin + ": " + e.what() + "; entry left out");
        }
    }
    return datas;
}

}  // namespace qb
