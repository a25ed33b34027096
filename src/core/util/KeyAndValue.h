/*
 * Holds one key and value pair with its JSON conversions. The conversions sit in the type's own
 * namespace, where nlohmann::json finds them by argument lookup, and they also serve types derived
 * from the pair.
 */
#pragma once

#include <utility>

#include <nlohmann/json.hpp>

namespace qb::Serialize {

// One authored entry of a lookup table; serialised field by field as {"Key": …, "Value": …}.
template <class TKey, class TValue>
struct KeyAndValue {
    TKey Key{};
    TValue Value{};

    KeyAndValue() = default;
    KeyAndValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    explicit KeyAndValue(std::pair<TKey, TValue> pair)
        : Key(std::move(pair.first)), Value(std::move(pair.second)) {}
};

template <class TKey, class TValue>
void to_json(nlohmann::json& j, const KeyAndValue<TKey, TValue>& pair) {
    j = nlohmann::json{{"Key", pair.Key}, {"Value", pair.Value}};
}

// Both fields are required: at() throws when one is missing. Key is assigned first, so a missing
// Value leaves the pair half updated.
template <class TKey, class TValue>
void from_json(const nlohmann::json& j, KeyAndValue<TKey, TValue>& pair) {
    j.at("Key").get_to(pair.Key);
    j.at("Value").get_to(pair.Value);
}

}  // namespace qb::Serialize
