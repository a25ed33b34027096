#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableModelBase.h"

namespace qb {

// The authored settings of one object kind.
struct ModelObjectData {
    std::string Name{};
    std::string Kind{};
    // Need count per level (index = Lv): entry 0 is the pops a source holds, 1 to 4 the count at
    // which an object of that level rises.
    std::vector<int> NeedCount{};
    // Picture per level (index = Lv), as resource paths; its length bounds merging.
    std::vector<std::string> ObjectSpriteList{};
    // The picture of a box of this kind.
    std::string BoxSpriteList{};
    // The picture of an ad box once its ad was watched (the ad box's entry only).
    std::string BoxOpenSprite{};
    // The expert earned with this family's house; -1 for none.
    int Expert = -1;
    // The component placed in a cell for an "other" kind (a template name); empty for merge
    // objects.
    std::string otherObject{};
    bool IsMergeObject = false;
    int BoxCount = 0;

    bool IsOther() const { return !otherObject.empty(); }
    // NeedCount[lv], or 0 when the list has no such level.
    int NeedCountOf(int lv) const;
    // ObjectSpriteList[lv], or empty when the list has no such level.
    std::string SpriteOf(int lv) const;
    // The highest level with a picture (-1 when there is none).
    int TopLv() const { return static_cast<int>(ObjectSpriteList.size()) - 1; }
};

// Every kind's settings (assets/data/ModelMergeObjectDatas.json).
class ModelMergeObjectDatas : public ScriptableModelBase {
public:
    static constexpr const char* kAssetName = "ModelMergeObjectDatas";

    std::vector<ModelObjectData> Datas;

    // The settings of `kind`, or nullptr. The lookup table is built on the first call.
    const ModelObjectData* GetSetting(const std::string& kind) const;
    // The kinds of every merge family, in list order.
    std::vector<std::string> MergeObjectKinds() const;

    // {"Datas": [{"Name", "Kind", "NeedCount", "ObjectSpriteList", "BoxSpriteList",
    // "BoxOpenSprite", "Expert", "otherObject", "IsMergeObject", "BoxCount"}, …]}. A bad entry is
    // reported in `errors` (origin, field, reason) and left out; a repeated Kind keeps the first.
    static std::shared_ptr<ModelMergeObjectDatas> FromJson(const nlohmann::json& doc,
                                                           const std::string& origin,
                                                           std::vector<std::string>& errors);

private:
    mutable std::map<std::string, std::size_t> dataDic;
};

}  // namespace qb
