#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/StringTable.h"

namespace engine {
class Text;
}

namespace qb {

// The text tables of every language index and the font of each index, as authored in
// assets/data/LocalizeDataAsset.json.
class LocalizeDataAsset {
public:
    int editorIndex = 1;
    std::vector<StringTable> localize;
    std::vector<std::string> fonts;
    std::string memo;
    std::vector<std::string> langName;

    // Validates the document: a bad one is logged with the field and answers nullopt.
    static std::optional<LocalizeDataAsset> FromJson(const nlohmann::json& document);

    // `editorIndex` -1: the current language index. A missing key answers "NoData:<key>"
    // (and is logged); backslash-n in a text becomes a line break.
    std::string Localize(const std::string& key, int editorIndex = -1);
    void Localize(engine::Text& text, const std::string& key);
    // Off the default table, the index's font and automatic sizing (down to at most 24).
    void TextSetting(engine::Text& text) const;
    std::string GetFont(int editorIndex = -1) const;
    bool IsLocalize(const std::string& key);
    std::map<std::string, std::string> GetList();

    // Authoring-side import.
    void ResetData(int length);
    void AddData(const std::map<std::string, std::string>& pairs, int index);
    void AddData(const std::string& key, const std::string& value, int index);

private:
    StringTable* Table(int index);
};

}  // namespace qb
