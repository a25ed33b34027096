/*
 * Holds one string table per language and looks keys up in them. The tables are read from JSON or
 * filled through ResetData and AddData; string and font lookups take a table index, with -1
 * standing for the current language. Localizing a text component applies the font and sizing
 * first, then writes the string.
 */
#include "localization/LocalizeDataAsset.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"

namespace qb {
namespace {

constexpr float kLocalizedMinSize = 24.0f;

std::string WithLineBreaks(std::string text) {
    // A table entry may spell a line break as two characters, a backslash and an n; each such pair
    // becomes one real newline.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::optional<LocalizeDataAsset> LocalizeDataAsset::FromJson(const nlohmann::json& document) {
    try {
        LocalizeDataAsset asset;
        asset.editorIndex = document.value("editorIndex", 1);
        // The only top-level field that must be present: at() throws without it, while the others
        // have defaults. An exception anywhere in this block, including one for a value of the
        // wrong type, gives nullopt, so no half-read asset is returned.
        for (const auto& table : document.at("localize")) {
            StringTable t;
            from_json(table, t);
            asset.localize.push_back(std::move(t));
        }
        asset.fonts = document.value("fonts", std::vector<std::string>{});
        asset.memo = document.value("memo", std::string{});
        asset.langName = document.value("langName", std::vector<std::string>{});
        return asset;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LocalizeDataAsset.json: field localize: ") + e.what());
        return std::nullopt;
    }
}

StringTable* LocalizeDataAsset::Table(int index) {
    if (index < 0 || index >= static_cast<int>(localize.size()))
        return nullptr;
    return &localize[static_cast<std::size_t>(index)];
}

std::string LocalizeDataAsset::Localize(const std::string& key, int index) {
    if (index == -1)
        index = Localizer::LangKind();
    if (StringTable* table = Table(index)) {
        const auto& map = table->GetTable();
        if (auto it = map.find(key); it != map.end())
            return WithLineBreaks(it->second);
    }
    // A missing key and a missing table end the same way: the key "play" comes back as
    // "NoData:play", so the gap shows on screen.
    std::string missing = "NoData:" + key;
    engine::Log::Error("localisation: " + missing + " (table " + std::to_string(index) + ")");
    return missing;
}

void LocalizeDataAsset::Localize(engine::Text& text, const std::string& key) {
    TextSetting(text);
    text.text = Localize(key);
}

void LocalizeDataAsset::TextSetting(engine::Text& text) const {
    if (Localizer::LangKind() == 0)
        return;
    // Translations run longer than the authored English: the text may shrink from its authored
    // size (its largest) down to at most 24 so it stays inside its box.
    if (std::string font = GetFont(); !font.empty())
        text.font = std::move(font);
    // This can only lower the limit: an authored 10 stays 10, while 40 becomes 24.
    text.minSize = std::min(text.minSize, kLocalizedMinSize);
    text.autoSize = true;
}

std::string LocalizeDataAsset::GetFont(int index) const {
    if (index == -1)
        index = Localizer::LangKind();
    // There may be fewer fonts than languages; the empty result makes TextSetting keep the text's
    // own font.
    if (index < 0 || index >= static_cast<int>(fonts.size()))
        return {};
    return fonts[static_cast<std::size_t>(index)];
}

bool LocalizeDataAsset::IsLocalize(const std::string& key) {
    StringTable* table = Table(Localizer::LangKind());
    return table && table->GetTable().count(key) > 0;
}

std::map<std::string, std::string> LocalizeDataAsset::GetList() {
    StringTable* table = Table(Localizer::LangKind());
    return table ? table->GetTable() : std::map<std::string, std::string>{};
}

void LocalizeDataAsset::ResetData(int length) {
    // Existing tables are replaced by empty ones. A negative length counts as zero, since
    // converting it to size_t would give a huge count.
    localize.assign(static_cast<std::size_t>(std::max(length, 0)), StringTable{});
}

void LocalizeDataAsset::AddData(const std::map<std::string, std::string>& pairs, int index) {
    StringTable* table = Table(index);
    if (!table) {
        engine::Log::Error("index " + std::to_string(index) + " / " +
                           std::to_string(localize.size()));
        return;
    }
    for (const auto& [k, v] : pairs)
        table->GetList().push_back(StringPair(k, v));
    *table = StringTable(table->GetList());  // the lookup is rebuilt on next use
}

void LocalizeDataAsset::AddData(const std::string& key, const std::string& value, int index) {
    StringTable* table = Table(index);
    if (!table) {
        engine::Log::Error("index " + std::to_string(index) + " / " +
                           std::to_string(localize.size()));
        return;
    }
    // A key already in the table is logged and keeps its old value.
    if (table->GetTable().count(key)) {
        engine::Log::Error("重複キー　" + key);
        return;
    }
    // The check above has already used the lookup, so the table is recreated from its list for the
    // new pair to be found.
    table->GetList().push_back(StringPair(key, value));
    *table = StringTable(table->GetList());
}

}  // namespace qb
