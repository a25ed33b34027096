/*
 * Loads the pairs of kind and scene-object template from JSON and finds a template by kind.
 * FromJson leaves out elements with a missing or empty field and reports them, so a template found
 * in loaded data is not empty. The search walks the list itself, with no table to keep in step
 * when the list changes.
 */
#include "merge/model/ModelOtherObjectData.h"

#include "merge/model/MergeJson.h"

namespace qb {

// The pointer leads into the list entry and holds only while that entry stays in place. Repeated
// kinds are accepted on loading, but the later ones are not reached here.
const std::string* ModelOtherObjectData::GetObject(const std::string& kind) const {
    for (const Entry& e : ObjectObjectList)
        if (e.Kind == kind)
            return &e.Object;
    return nullptr;
}

std::shared_ptr<ModelOtherObjectData> ModelOtherObjectData::FromJson(
    const nlohmann::json& doc, const std::string& origin, std::vector<std::string>& errors) {
    auto data = std::make_shared<ModelOtherObjectData>();
    // The order of tests matters: contains comes before the indexing, since reading a missing key
    // from a const json object is not allowed.
    if (!doc.is_object() || !doc.contains("ObjectObjectList") ||
        !doc["ObjectObjectList"].is_array()) {
        errors.push_back(origin + ": ObjectObjectList: missing or not a list; none loaded");
        return data;
    }
    const nlohmann::json& list = doc["ObjectObjectList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = MergeJson::Index("ObjectObjectList", i);
        try {
            MergeJson::Object(list[i], at);
            Entry e;
            e.Kind = MergeJson::String(MergeJson::Required(list[i], "Kind", at),
                                       MergeJson::Field(at, "Kind"));
            e.Object = MergeJson::String(MergeJson::Required(list[i], "Object", at),
                                         MergeJson::Field(at, "Object"));
            if (e.Kind.empty() || e.Object.empty())
                throw MergeFieldError(at, "Kind and Object must not be empty");
            data->ObjectObjectList.push_back(std::move(e));
        } catch (const MergeFieldError& e) {
            errors.push_back(origin + ": " + e.what() + "; entry left out");
        }
    }
    return data;
}

}  // namespace qb
