/*
 * Turns the authored expert JSON into checked definitions, draw pools and colours, and goes on
 * past bad parts instead of failing the whole load. Load fetches the document, FromJson walks it
 * in the order colours, definitions, pools, and ReadData checks one definition, throwing a
 * MergeFieldError that FromJson catches and turns into an error line. The pools come last because
 * their entries are checked against the definitions that were accepted. Errors gather in one list,
 * which Load logs at the end.
 */
#include "merge/experts/MergeGameExpertData.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "merge/model/MergeJson.h"

namespace qb {
namespace {

// Upper bound of the power kinds ReadData accepts. A kind added after InstantLevelUp is rejected
// until this constant moves to it, and the message in ReadData spells out the range 1 to 6 as
// plain text.
constexpr int kLastPowerKind = static_cast<int>(MergeGameExpertPowerKind::InstantLevelUp);

// Throws at the first bad field, so the caller gets a complete definition or none. `at` is the
// JSON path of the entry, extended field by field so that an error names its exact place.
MergeGameExpertData ReadData(const nlohmann::json& j, const std::string& at) {
    MergeJson::Object(j, at);
    MergeGameExpertData d;
    d.ID = MergeJson::Int(MergeJson::Required(j, "ID", at), MergeJson::Field(at, "ID"));
    // Negative IDs are refused because the model uses -1 for an empty slot and for "no expert".
    if (d.ID < 0)
        throw MergeFieldError(MergeJson::Field(at, "ID"), "must not be negative");
    d.NameKey =
        MergeJson::String(MergeJson::Required(j, "NameKey", at), MergeJson::Field(at, "NameKey"));
    d.Icon = MergeJson::String(MergeJson::Required(j, "Icon", at), MergeJson::Field(at, "Icon"));
    if (d.NameKey.empty() || d.Icon.empty())
        throw MergeFieldError(at, "NameKey and Icon must not be empty");
    const int rare =
        MergeJson::Int(MergeJson::Required(j, "rare", at), MergeJson::Field(at, "rare"));
    // Checked as a plain int before the cast: a static_cast would let a number such as 5 through
    // as a rarity without a name, a pool or a colour.
    if (rare < 0 || rare >= kExpertRareCount)
        throw MergeFieldError(MergeJson::Field(at, "rare"), "must be 0, 1 or 2");
    d.rare = static_cast<MergeGameExpertRare>(rare);
    d.Kind = MergeJson::String(j, "Kind", at, "");
    const std::string powersAt = MergeJson::Field(at, "PowerList");
    const nlohmann::json& powers =
        MergeJson::Array(MergeJson::Required(j, "PowerList", at), powersAt);
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const std::string pAt = MergeJson::Index(powersAt, i);
        MergeJson::Object(powers[i], pAt);
        const int kind = MergeJson::Int(MergeJson::Required(powers[i], "Kind", pAt),
                                        MergeJson::Field(pAt, "Kind"));
        if (kind <= 0 || kind > kLastPowerKind)
            throw MergeFieldError(MergeJson::Field(pAt, "Kind"), "is not a power kind from 1 to 6");
        const int value = MergeJson::Int(MergeJson::Required(powers[i], "Value", pAt),
                                         MergeJson::Field(pAt, "Value"));
        // The limit holds for one power only; the sum over the equipped experts can pass 100.
        if (value < 0 || value > 100)
            throw MergeFieldError(MergeJson::Field(pAt, "Value"),
                                  "must be a percent from 0 to 100");
        d.PowerList.push_back({static_cast<MergeGameExpertPowerKind>(kind), value});
    }
    return d;
}

}  // namespace

int ExpertRareIndex(MergeGameExpertRare rare) {
    const int i = static_cast<int>(rare);
    return i >= 0 && i < kExpertRareCount ? i : -1;
}

std::string ExpertRareName(MergeGameExpertRare rare) {
    switch (rare) {
        case MergeGameExpertRare::Common:
            return "Common";
        case MergeGameExpertRare::Rare:
            return "Rare";
        case MergeGameExpertRare::Epic:
            return "Epic";
    }
    return {};
}

// In rarity index order: Common, Rare, Epic. A new asset starts with these, so FromJson only
// overwrites the colours that read well.
std::array<engine::Color, kExpertRareCount> MergeGameExpertAsset::DefaultRareColors() {
    return {engine::Color::Hex(0x7DB9E8), engine::Color::Hex(0xB98AE6),
            engine::Color::Hex(0xF3AE3D)};
}

MergeGameExpertAsset MergeGameExpertAsset::FromJson(const nlohmann::json& doc,
                                                    const std::string& origin,
                                                    std::vector<std::string>& errors) {
    MergeGameExpertAsset a;
    if (!doc.is_object()) {
        errors.push_back(origin + ": not a JSON object; no experts loaded");
        return a;
    }
    // The colours are optional: without the key the defaults stay and nothing is reported.
    if (doc.contains("RareColors")) {
        const nlohmann::json& colors = doc["RareColors"];
        if (!colors.is_array() || colors.size() != kExpertRareCount) {
            errors.push_back(origin + ": RareColors: not a list of three colours; defaults used");
        } else {
            for (std::size_t i = 0; i < colors.size(); ++i) {
                // Each colour has its own try, so one bad entry keeps its default while the others
                // still load.
                try {
                    a.rareColors[i] =
                        MergeJson::Color(colors[i], MergeJson::Index("RareColors", i));
                } catch (const MergeFieldError& e) {
                    errors.push_back(origin + ": " + e.what() + "; default colour used");
                }
            }
        }
    }
    // Without definitions a pool could name nobody, so reading stops here; the colours read so far
    // are kept.
    if (!doc.contains("DataList") || !doc["DataList"].is_array()) {
        errors.push_back(origin + ": DataList: missing or not a list; no experts loaded");
        return a;
    }
    std::set<int> ids;
    const nlohmann::json& list = doc["DataList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = MergeJson::Index("DataList", i);
        try {
            MergeGameExpertData d = ReadData(list[i], at);
            // An ID is recorded only after ReadData succeeds. Of two good entries with ID 7 the
            // first wins, but a broken first entry does not block the second.
            if (!ids.insert(d.ID).second)
                throw MergeFieldError(MergeJson::Field(at, "ID"),
                                      "ID " + std::to_string(d.ID) + " is already used");
            a.datas.DataList.push_back(std::move(d));
        } catch (const MergeFieldError& e) {
            errors.push_back(origin + ": " + e.what() + "; expert left out");
        }
    }
    // Only the pools are lost here. The definitions stay, so owned experts keep their names and
    // powers although nothing can be drawn.
    if (!doc.contains("Gachas") || !doc["Gachas"].is_array() ||
        doc["Gachas"].size() != kExpertRareCount) {
        errors.push_back(origin + ": Gachas: not a list of three pools; every draw pool is empty");
        return a;
    }
    // Shared by the three pools and filled only by entries that pass the two checks before it. A
    // Rare expert listed under Gachas[0] is refused there, yet can still enter its own pool at
    // Gachas[1].
    std::set<int> pooled;
    for (int r = 0; r < kExpertRareCount; ++r) {
        const std::string at = MergeJson::Index("Gachas", static_cast<std::size_t>(r));
        std::vector<int> pool;
        try {
            pool = MergeJson::IntList(doc["Gachas"][static_cast<std::size_t>(r)], at);
        } catch (const MergeFieldError& e) {
            errors.push_back(origin + ": " + e.what() + "; that pool is empty");
            continue;
        }
        for (int id : pool) {
            // Points into DataList, which no longer grows at this stage, so the pointer stays
            // valid. IDs are unique by now, so at most one definition matches.
            const MergeGameExpertData* d = nullptr;
            for (const MergeGameExpertData& x : a.datas.DataList)
                if (x.ID == id)
                    d = &x;
            std::string why;
            if (!d)
                why = "names no expert";
            else if (ExpertRareIndex(d->rare) != r)
                why = "is an expert of another rarity";
            else if (!pooled.insert(id).second)
                why = "is already in a pool";
            if (!why.empty()) {
                errors.push_back(origin + ": " + at + ": ID " + std::to_string(id) + " " + why +
                                 "; left out of the pool");
                continue;
            }
            a.gachas[static_cast<std::size_t>(r)].DataList.push_back(id);
        }
    }
    return a;
}

MergeGameExpertAsset MergeGameExpertAsset::Load(const engine::Resources& resources) {
    std::vector<std::string> errors;
    MergeGameExpertAsset a;
    const std::string origin = std::string("data/") + kAssetName + ".json";
    if (std::optional<nlohmann::json> doc = resources.LoadData(kAssetName))
        a = FromJson(*doc, origin, errors);
    else
        errors.push_back(origin + ": missing or unreadable; the game has no experts");
    for (const std::string& e : errors)
        engine::Log::Error(e);
    return a;
}

}  // namespace qb
