/*
 * Reads the authored list of first-board objects from JSON, turning each entry into a kind, an
 * optional kind text and a position. ListFromJson walks the list in order, extending the field
 * path as it goes so that an error names the exact entry, and KindFrom resolves the kind. One bad
 * entry throws and no partial list is returned; an empty list gives an empty result.
 */
#include "merge/model/ModelMergeInitObject.h"

#include "merge/model/MergeJson.h"

namespace qb {
namespace {

using Kind = MergeGameObjctKind::Kind;

Kind KindFrom(const nlohmann::json& j, const std::string& at) {
    static constexpr std::pair<const char*, Kind> kNames[] = {{"Bag", Kind::Bag},
                                                              {"Shell", Kind::Shell},
                                                              {"Fishing", Kind::Fishing},
                                                              {"Explore", Kind::Explore},
                                                              {"Other", Kind::Other}};
    if (j.is_string()) {
        for (const auto& [name, kind] : kNames)
            if (j.get<std::string>() == name)
                return kind;
        throw MergeFieldError(at, "must be Bag, Shell, Fishing, Explore or Other");
    }
    const int v = MergeJson::Int(j, at);
    // Checked before the cast, so an out-of-range number never becomes an enum value: 4 gives
    // Other, while 5 or -1 throws.
    if (v < 0 || v > static_cast<int>(Kind::Other))
        throw MergeFieldError(at, "must be 0 to 3 (a pop kind) or 4 (Other)");
    return static_cast<Kind>(v);
}

}  // namespace

std::string ModelMergeInitObject::InitObjectData::Kind() const {
    return IsOther() ? kindStr : std::to_string(static_cast<int>(kind));
}

std::vector<ModelMergeInitObject::InitObjectData> ModelMergeInitObject::ListFromJson(
    const nlohmann::json& j, const std::string& at) {
    MergeJson::Object(j, at);
    const std::string listAt = MergeJson::Field(at, "DataList");
    const nlohmann::json& list = MergeJson::Array(MergeJson::Required(j, "DataList", at), listAt);
    std::vector<InitObjectData> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string e = MergeJson::Index(listAt, i);
        MergeJson::Object(list[i], e);
        InitObjectData d;
        d.kind = KindFrom(MergeJson::Required(list[i], "kind", e), MergeJson::Field(e, "kind"));
        d.kindStr = MergeJson::String(list[i], "kindStr", e, "");
        // Kind() returns kindStr for Other entries, so an empty one would leave the object without
        // a kind.
        if (d.IsOther() && d.kindStr.empty())
            throw MergeFieldError(MergeJson::Field(e, "kindStr"), "an Other entry names its kind");
        // The board height is unknown here; ModelMergeLvSetting::FromJson checks the bounds.
        d.Pos = MergeJson::Pos(MergeJson::Required(list[i], "Pos", e), MergeJson::Field(e, "Pos"));
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace qb
