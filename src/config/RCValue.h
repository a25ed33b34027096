#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class RemoteConfigService;
}

namespace qb {

// A keyed remote value authored as data: a default, and the value applied after the fetch.
// Before the first apply, the applied value equals the default.
class RCValueBase {
public:
    virtual ~RCValueBase() = default;
    std::string Key;

    // Derives the key from an authored asset name ("RCMergeShowLv" -> "MergeShowLv").
    void SetKey(const std::string& assetName) {
        Key = assetName.size() > 2 ? assetName.substr(2) : "";
    }

    // Reads the value from the service; throws platform::RemoteValueError when it does not fit.
    virtual void ApplyValue(const platform::RemoteConfigService& service) = 0;
    // The default handed to the service, as text.
    virtual std::string defaultValue() const = 0;
    virtual std::string GetDefaultValueStr() const = 0;
    virtual std::string GetAppliedValueStr() const = 0;
    // Sets the default from authored JSON; false when it has the wrong type.
    virtual bool SetDefaultFromJson(const nlohmann::json& value) = 0;

    // The range the readers take, authored beside the default ("min", "max", and "maxCount"
    // for lists); a fetched value outside throws platform::RemoteValueError and the applied
    // value stays. Lists hold at most kMaxCount entries and texts kMaxLength characters
    // whatever is authored.
    static constexpr std::size_t kMaxCount = 1000;
    static constexpr std::size_t kMaxLength = 4096;
    std::optional<double> Min;
    std::optional<double> Max;
    std::size_t MaxCount = kMaxCount;
    // Reads "min", "max" and "maxCount" of an authored entry; the reason when one is not a
    // number (or maxCount not a count up to kMaxCount).
    std::optional<std::string> SetRangeFromJson(const nlohmann::json& entry);
    // Throws platform::RemoteValueError when `v` is outside [Min, Max].
    void CheckRange(double v) const;

    // Builds the asset of an authored type name ("bool", "int", "float", "double", "string",
    // "intList", "intStringPairList"); nullptr for an unknown type.
    static std::unique_ptr<RCValueBase> Create(const std::string& type);
};

template <typename T>
class RCValueOf : public RCValueBase {
public:
    T DefaultValue{};
    T AppliedValue{};
    void SetDefault(T value) {
        DefaultValue = value;
        AppliedValue = std::move(value);
    }
};

class RCValueBool final : public RCValueOf<bool> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;
    std::string defaultValue() const override { return DefaultValue ? "true" : "false"; }
    std::string GetDefaultValueStr() const override { return defaultValue(); }
    std::string GetAppliedValueStr() const override { return AppliedValue ? "true" : "false"; }
    bool SetDefaultFromJson(const nlohmann::json& v) override;
};

class RCValueInt final : public RCValueOf<int> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;
    std::string defaultValue() const override { return std::to_string(DefaultValue); }
    std::string GetDefaultValueStr() const override { return defaultValue(); }
    std::string GetAppliedValueStr() const override { return std::to_string(AppliedValue); }
    bool SetDefaultFromJson(const nlohmann::json& v) override;
};

// A floating-point value; the float and the double kinds differ only in what they keep.
template <typename T>
class RCValueReal : public RCValueOf<T> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;
    std::string defaultValue() const override;
    std::string GetDefaultValueStr() const override { return defaultValue(); }
    std::string GetAppliedValueStr() const override;
    bool SetDefaultFromJson(const nlohmann::json& v) override;
};

class RCValueFloat final : public RCValueReal<float> {};
class RCValueDouble final : public RCValueReal<double> {};

class RCValueString final : public RCValueOf<std::string> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;
    std::string defaultValue() const override { return DefaultValue; }
    std::string GetDefaultValueStr() const override { return DefaultValue; }
    std::string GetAppliedValueStr() const override { return AppliedValue; }
    bool SetDefaultFromJson(const nlohmann::json& v) override;
};

// An int list authored as text; a fetched text becomes the applied list even when empty.
class RCValueIntList final : public RCValueOf<std::vector<int>> {
public:
    std::string _valueString;
    void ApplyValue(const platform::RemoteConfigService& service) override;
    std::string defaultValue() const override { return _valueString; }
    std::string GetDefaultValueStr() const override;
    std::string GetAppliedValueStr() const override;
    bool SetDefaultFromJson(const nlohmann::json& v) override;
};

struct IntStringPair {
    int IntValue = 0;
    std::string StringValue;
    bool operator==(const IntStringPair&) const = default;
};

// "<int>:<text>" pairs; a fetched text replaces the applied list only when it holds a pair.
class RCValueIntStringPairList final : public RCValueOf<std::vector<IntStringPair>> {
public:
    std::string _valueString;
    void ApplyValue(const platform::RemoteConfigService& service) override;
    std::string defaultValue() const override { return _valueString; }
    std::string GetDefaultValueStr() const override;
    std::string GetAppliedValueStr() const override;
    bool SetDefaultFromJson(const nlohmann::json& v) override;
};

}  // namespace qb
