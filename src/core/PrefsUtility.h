#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PrefsTypeError.h"
#include "core/PrefsTypeName.h"

namespace qb {

// Whole containers kept as one preferences string. The encoding describes itself: a JSON object
// holding the value's type name and the value, {"type":"dict<int,bool>","value":[[3,true]]}.
class PrefsUtility {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        return nlohmann::json{{"type", PrefsTypeName<T>::Get()}, {"value", value}}.dump();
    }

    // Reads what Serialize wrote. A value of another type throws PrefsTypeError; text that is
    // not an encoded value throws std::invalid_argument.
    template <class T>
    static T Deserialize(const std::string& text) {
        const nlohmann::json doc = ParseEncoded(text);
        const std::string expected = PrefsTypeName<T>::Get();
        const std::string& found = doc["type"].get_ref<const std::string&>();
        if (found != expected)
            throw PrefsTypeError(expected, found);
        try {
            return doc["value"].get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument("encoded " + expected + " does not decode: " + e.what());
        }
    }

    template <class T>
    static void SaveList(const std::string& key, const std::vector<T>& list) {
        SaveEncoded(key, [&] { return Serialize(list); });
    }
    template <class K, class V>
    static void SaveDict(const std::string& key, const std::map<K, V>& dictionary) {
        SaveEncoded(key, [&] { return Serialize(dictionary); });
    }

    // The stored value, or `defaultValue` when the key was never written. A stored value that
    // does not read back is logged and the default is used; the stored text is left alone.
    template <class T>
    static std::vector<T> LoadList(const std::string& key, const std::vector<T>& defaultValue) {
        return LoadEncoded(key, defaultValue);
    }
    template <class K, class V>
    static std::map<K, V> LoadDict(const std::string& key, const std::map<K, V>& defaultValue) {
        return LoadEncoded(key, defaultValue);
    }

private:
    static nlohmann::json ParseEncoded(const std::string& text);
    static bool HasKey(const std::string& key);
    static std::string ReadString(const std::string& key);
    static void WriteString(const std::string& key, const std::string& text);
    static void LogUnreadable(const std::string& key, const std::exception& e);
    static void LogUnwritable(const std::string& key, const std::exception& e);

    template <class Encode>
    static void SaveEncoded(const std::string& key, Encode encode) {
        std::string text;
        try {
            text = encode();
        } catch (const std::exception& e) {
            LogUnwritable(key, e);  // e.g. a string that is not UTF-8; the old value stays
            return;
        }
        WriteString(key, text);
    }

    template <class T>
    static T LoadEncoded(const std::string& key, const T& defaultValue) {
        if (!HasKey(key))
            return defaultValue;
        try {
            return Deserialize<T>(ReadString(key));
        } catch (const std::exception& e) {
            LogUnreadable(key, e);
            return defaultValue;
        }
    }
};

}  // namespace qb
