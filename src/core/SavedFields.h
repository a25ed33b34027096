#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SaveStore.h"

namespace qb {

// The saved fields of one model, each under its store key. Loading sets each field to
// Load(key, current value), so a key never stored keeps the default and a stored value replaces
// the default as a whole; saving writes every field.
//
// Entries refer to the model's own members: the owner must not be copied or moved (models are
// not, see IModel).
class SavedFields {
public:
    SavedFields() = default;
    SavedFields(const SavedFields&) = delete;
    SavedFields& operator=(const SavedFields&) = delete;

    template <class T>
    void Add(std::string key, T& field) {
        entries_.push_back(Entry{
            std::move(key),
            [&field](const platform::SaveStore& store, const std::string& k) {
                field = store.Load<T>(k, field);
            },
            [&field](platform::SaveStore& store, const std::string& k) { store.Save<T>(k, field); },
            [&field] { return nlohmann::json(field); },
        });
    }

    void LoadAll(const platform::SaveStore& store) {
        for (const Entry& e : entries_)
            e.load(store, e.key);
    }
    void SaveAll(platform::SaveStore& store) const {
        for (const Entry& e : entries_)
            e.save(store, e.key);
    }
    // key → current value.
    nlohmann::json ToJson() const {
        nlohmann::json out = nlohmann::json::object();
        for (const Entry& e : entries_)
            out[e.key] = e.toJson();
        return out;
    }

private:
    struct Entry {
        std::string key;
        std::function<void(const platform::SaveStore&, const std::string&)> load;
        std::function<void(platform::SaveStore&, const std::string&)> save;
        std::function<nlohmann::json()> toJson;
    };
    std::vector<Entry> entries_;
};

}  // namespace qb
