/*
 * Reads the boost items and the texts and icons of the boost kinds from two JSON documents. Load
 * fetches the documents and logs the problems, while FromJson checks them row by row and collects
 * messages without logging. A bad row is left out and the rest are kept, so the result may hold
 * fewer rows than the file, or none. Ids are given out after the items are filtered.
 */
#include "merge/boosts/MergeBoostData.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace qb {
namespace {

// Writes to out only on success. A number with a fraction part such as 5.0 is refused, and so is
// 3000000000, which would not fit an int.
bool IntField(const nlohmann::json& row, const char* name, int& out) {
    auto it = row.find(name);
    if (it == row.end() || !it->is_number_integer())
        return false;
    const auto v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

const nlohmann::json* ListOf(const nlohmann::json& doc, const char* name, const std::string& file,
                             std::vector<std::string>& errors) {
    // The key is tested before it is read, since operator[] on a const JSON object must not be
    // used with a missing key. The pointer returned points into doc and is good only as long as
    // doc lives.
    if (!doc.is_object() || !doc.contains(name) || !doc[name].is_array()) {
        errors.push_back(file + ": no list \"" + name + "\"; no rows read");
        return nullptr;
    }
    return &doc[name];
}

}  // namespace

std::optional<MergeBoostKind> MergeBoostKindFromInt(int value) {
    // Accepts the whole run from 0 to FieldObjectPopMulti, so a kind added after that one is
    // refused until this bound is moved.
    if (value < 0 || value > static_cast<int>(MergeBoostKind::FieldObjectPopMulti))
        return std::nullopt;
    return static_cast<MergeBoostKind>(value);
}

std::optional<MergeBoostObjectKind> MergeBoostObjectKindFromInt(int value) {
    // These values have a gap, so they are listed one by one: 3 to 9 are refused, and a new object
    // kind needs its own case here.
    switch (value) {
        case 0:
        case 1:
        case 2:
        case 10:
        case 11:
        case 12:
        case 13:
            return static_cast<MergeBoostObjectKind>(value);
        default:
            return std::nullopt;
    }
}

void MergeBoostItems::SetID() {
    // Ids are places in the accepted list, not rows in the file. If row 1 of three is left out,
    // row 2 gets Id 1, so an id can change when the data does.
    for (std::size_t i = 0; i < MergeBoostItemList.size(); ++i)
        MergeBoostItemList[i].Id = static_cast<int>(i);
}

const MergeBoostKindSetting* MergeBoostItems::GetKindSetting(MergeBoostKind kind) const {
    // The first entry wins if a kind is listed twice. The pointer leads into the list and stops
    // being valid when the list changes.
    for (const MergeBoostKindSetting& s : MergeBoostSetting)
        if (s.mergeBoostKind == kind)
            return &s;
    return nullptr;
}

MergeBoostItems MergeBoostItems::FromJson(const nlohmann::json& items, const nlohmann::json& kinds,
                                          const std::string& origin,
                                          std::vector<std::string>& errors) {
    MergeBoostItems out;
    const std::string itemsFile = origin + kItemsAsset + ".json";
    const std::string kindsFile = origin + kKindsAsset + ".json";
    if (const nlohmann::json* list = ListOf(items, "MergeBoostItemList", itemsFile, errors)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& row = (*list)[i];
            const std::string where = itemsFile + ": row " + std::to_string(i);
            int kind = 0, object = 0;
            MergeBoostItem item;
            // The checks stop at the first field that fails. The item may be partly filled by
            // then, but it is dropped with the row.
            if (!row.is_object() || !IntField(row, "MergeBoostKind", kind) ||
                !IntField(row, "MergeBoostObjectKind", object) ||
                !IntField(row, "Cost", item.Cost) || !IntField(row, "Power", item.Power) ||
                !IntField(row, "Level", item.Level)) {
                errors.push_back(where +
                                 ": needs whole numbers MergeBoostKind, "
                                 "MergeBoostObjectKind, Cost, Power and Level; left out");
                continue;
            }
            const auto k = MergeBoostKindFromInt(kind);
            const auto o = MergeBoostObjectKindFromInt(object);
            if (!k || !o) {
                errors.push_back(where + ": unknown boost kind " + std::to_string(kind) +
                                 " or object kind " + std::to_string(object) + "; left out");
                continue;
            }
            // The limits themselves are allowed: Power 0 and 100 and Level 0 and 5 all pass.
            if (item.Cost < 0 || item.Power < 0 || item.Power > 100 || item.Level < 0 ||
                item.Level > 5) {
                errors.push_back(where +
                                 ": Cost below 0, Power outside 0 to 100 or Level outside 0 to "
                                 "5; left out");
                continue;
            }
            item.mergeBoostKind = *k;
            item.mergeBoostObjectKind = *o;
            out.MergeBoostItemList.push_back(item);
        }
    }
    out.SetID();
    if (const nlohmann::json* list = ListOf(kinds, "MergeBoostSetting", kindsFile, errors)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& row = (*list)[i];
            int kind = 0;
            MergeBoostKindSetting s;
            // The kind is checked here along with the strings, so the conversion below is sure to
            // hold a value when it is dereferenced.
            if (!row.is_object() || !IntField(row, "MergeBoostKind", kind) ||
                !MergeBoostKindFromInt(kind) || !row.contains("KindName") ||
                !row["KindName"].is_string() || !row.contains("KindSprite") ||
                !row["KindSprite"].is_string()) {
                errors.push_back(kindsFile + ": row " + std::to_string(i) +
                                 ": needs a known MergeBoostKind and the strings KindName and "
                                 "KindSprite; left out");
                continue;
            }
            s.mergeBoostKind = *MergeBoostKindFromInt(kind);
            s.KindName = row["KindName"].get<std::string>();
            s.KindSprite = row["KindSprite"].get<std::string>();
            out.MergeBoostSetting.push_back(std::move(s));
        }
    }
    return out;
}

MergeBoostItems MergeBoostItems::Load(const engine::Resources& resources) {
    std::vector<std::string> errors;
    const std::optional<nlohmann::json> items = resources.LoadData(kItemsAsset);
    const std::optional<nlohmann::json> kinds = resources.LoadData(kKindsAsset);
    if (!items)
        errors.push_back(std::string("data/") + kItemsAsset +
                         ".json: missing or unreadable; the store sells no boosts");
    if (!kinds)
        errors.push_back(std::string("data/") + kKindsAsset +
                         ".json: missing or unreadable; boost rows show no text or icon");
    MergeBoostItems out = FromJson(
        items.value_or(nlohmann::json::object({{"MergeBoostItemList", nlohmann::json::array()}})),
        kinds.value_or(nlohmann::json::object({{"MergeBoostSetting", nlohmann::json::array()}})),
        "data/", errors);
    for (const std::string& e : errors)
        engine::Log::Error(e);
    return out;
}

}  // namespace qb
