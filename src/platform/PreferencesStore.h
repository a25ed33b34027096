#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class Database;
class Statement;

// Key → int or string, for small settings (sound on, language, consent answers). Each key holds
// one kind; reading it as the other kind returns the default and logs, and leaves the value.
// A whole number stored as text ("7", by another tool or an older build) reads as that number.
class PreferencesStore {
public:
    explicit PreferencesStore(Database& database);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // For tools: an object of key → int or string.
    nlohmann::json All() const;

private:
    // The stored value, or null when the key is absent or unreadable.
    nlohmann::json Read(const std::string& key) const;
    void LogWrongKind(const std::string& key, std::string_view wanted,
                      const nlohmann::json& found) const;

    Database& database_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> delete_;
    std::unique_ptr<Statement> deleteAll_;
    std::unique_ptr<Statement> all_;
};

}  // namespace platform
