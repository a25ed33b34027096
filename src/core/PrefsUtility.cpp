/*
 * Backs the header's templates with the parts that need no type parameter: checking the shape of
 * an encoded text, reaching the preferences store and logging failures the templates catch.
 */
#include "core/PrefsUtility.h"

#include "core/ED.h"
#include "core/GameStores.h"

namespace qb {

nlohmann::json PrefsUtility::ParseEncoded(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value that is not an object, so bad
    // syntax and a wrong shape both end in the same std::invalid_argument. The contains test must
    // precede doc["type"], which would insert a missing key.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string() ||
        !doc.contains("value"))
        throw std::invalid_argument("not an encoded preferences value");
    return doc;
}

bool PrefsUtility::HasKey(const std::string& key) {
    return GameStores::Prefs().HasKey(key);
}

std::string PrefsUtility::ReadString(const std::string& key) {
    return GameStores::Prefs().GetString(key, std::string());
}

void PrefsUtility::WriteString(const std::string& key, const std::string& text) {
    GameStores::Prefs().SetString(key, text);
}

void PrefsUtility::LogUnreadable(const std::string& key, const std::exception& e) {
    ED::LogError("PrefsUtility: the value under \"" + key +
                 "\" cannot be read; the default is used and the stored value kept: " + e.what());
}

void PrefsUtility::LogUnwritable(const std::string& key, const std::exception& e) {
    ED::LogError("PrefsUtility: the value for \"" + key +
                 "\" cannot be encoded; not saved: " + e.what());
}

}  // namespace qb
