#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ED.h"

namespace qb {

// A dictionary that passes through the field-by-field JSON form as an array of
// {"key": …, "value": …} records under "dictionary". The array exists only around
// serialisation: it is filled just before writing and emptied again after reading.
template <class TKey, class TValue>
class JsonDictionary {
public:
    struct KeyValuePair {
        TKey key{};
        TValue value{};
    };

    JsonDictionary() = default;
    explicit JsonDictionary(std::map<TKey, TValue> dictionary)
        : m_dictionary(std::move(dictionary)) {}

    const std::map<TKey, TValue>& Dictionary() const { return m_dictionary; }
    std::map<TKey, TValue>& Dictionary() { return m_dictionary; }

    void OnBeforeSerialize() {
        std::vector<KeyValuePair> pairs;
        pairs.reserve(m_dictionary.size());
        for (const auto& [key, value] : m_dictionary)
            pairs.push_back({key, value});
        dictionary = std::move(pairs);
    }

    // A key present twice is an error (std::invalid_argument); the live dictionary is then
    // left as it was.
    void OnAfterDeserialize() {
        ED::Log("dictionary: " + ArrayText());
        if (dictionary) {
            std::map<TKey, TValue> rebuilt;
            for (const KeyValuePair& pair : *dictionary)
                if (!rebuilt.emplace(pair.key, pair.value).second) {
                    dictionary.reset();
                    throw std::invalid_argument("JsonDictionary: a key is present twice");
                }
            m_dictionary = std::move(rebuilt);
        }
        dictionary.reset();
    }

    friend void to_json(nlohmann::json& j, const JsonDictionary& d) {
        JsonDictionary copy(d.m_dictionary);
        copy.OnBeforeSerialize();
        j = nlohmann::json{{"dictionary", copy.PairsJson()}};
    }
    friend void from_json(const nlohmann::json& j, JsonDictionary& d) {
        if (j.contains("dictionary")) {
            std::vector<KeyValuePair> pairs;
            for (const nlohmann::json& item : j.at("dictionary"))
                pairs.push_back({item.at("key").get<TKey>(), item.at("value").get<TValue>()});
            d.dictionary = std::move(pairs);
        }
        d.OnAfterDeserialize();
    }

private:
    nlohmann::json PairsJson() const {
        nlohmann::json array = nlohmann::json::array();
        if (dictionary)
            for (const KeyValuePair& pair : *dictionary)
                array.push_back({{"key", pair.key}, {"value", pair.value}});
        return array;
    }
    std::string ArrayText() const { return dictionary ? PairsJson().dump() : "null"; }

    std::optional<std::vector<KeyValuePair>> dictionary;  // the serialised form
    std::map<TKey, TValue> m_dictionary;                  // the live dictionary
};

}  // namespace qb
