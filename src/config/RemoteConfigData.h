#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/InterstitialTimeDataList.h"

namespace platform {
class RemoteConfigService;
}

namespace qb {

// One code-declared remote value of the remote-config store: its key, the default handed to
// the service, and its current typed Value.
class RemoteConfigData {
public:
    virtual ~RemoteConfigData() = default;

    std::string name;          // the remote key
    std::string defaultValue;  // default handed to the service, as text
    bool isApplyValue = false;
    bool isOverrideDefault = false;  // keep the value entered with the component

    // Reads the value from the service. A reading that does not fit throws
    // platform::RemoteValueError; a reading its users cannot take is logged and ignored.
    virtual void ApplyValue(const platform::RemoteConfigService& service) = 0;
    // The current value as text.
    virtual std::string GetValue() const = 0;
};

// The ranges a value's readers can take, as checks for RemoteConfigDataOf::Check. A fetched
// value outside is logged and the current value stays.
struct RemoteRange {
    static std::function<std::optional<std::string>(const int&)> Int(int min, int max);
    static std::function<std::optional<std::string>(const float&)> Real(float min, float max);
    // At most `maxCount` entries, each in [min, max].
    static std::function<std::optional<std::string>(const std::vector<int>&)> List(
        std::size_t maxCount, int min, int max);
};

// Shared shape of the typed wrappers. `Check` names why a value cannot be used, if it cannot.
template <typename T>
class RemoteConfigDataOf : public RemoteConfigData {
public:
    T Value{};
    std::function<std::optional<std::string>(const T&)> Check;

    void Init(const std::string& key, const T& codeDefault) {
        name = key;
        if (!isOverrideDefault)
            Value = codeDefault;
        defaultValue = TextOf(Value);
    }
    void SetValue(const T& v) {
        Value = v;
        defaultValue = TextOf(v);
    }
    std::string GetValue() const override { return TextOf(Value); }

protected:
    virtual std::string TextOf(const T& v) const = 0;
    // Takes a fetched value unless the check refuses it (logged).
    void Accept(const T& candidate);
};

class RemoteConfigDataInt final : public RemoteConfigDataOf<int> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;

protected:
    std::string TextOf(const int& v) const override { return std::to_string(v); }
};

// A fetched value that is not finite is refused whatever the check says.
class RemoteConfigDataFloat final : public RemoteConfigDataOf<float> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;

protected:
    std::string TextOf(const float& v) const override;
};

// A fetched text longer than kMaxLength, or holding JSON nested deeper than the remote
// document may be, is refused.
class RemoteConfigDataString final : public RemoteConfigDataOf<std::string> {
public:
    static constexpr std::size_t kMaxLength = 4096;
    void ApplyValue(const platform::RemoteConfigService& service) override;

protected:
    std::string TextOf(const std::string& v) const override { return v; }
};

class RemoteConfigDataBool final : public RemoteConfigDataOf<bool> {
public:
    void ApplyValue(const platform::RemoteConfigService& service) override;

protected:
    std::string TextOf(const bool& v) const override { return v ? "true" : "false"; }
};

// A list of ints read from text split at ',' and ';'; a text without any integer keeps the list.
// A list longer than kMaxCount is refused before its check runs.
class RemoteConfigDataListInt final : public RemoteConfigDataOf<std::vector<int>> {
public:
    static constexpr std::size_t kMaxCount = 1000;
    std::string strListDefault;
    void InitList(const std::string& key, const std::vector<int>& codeDefault);
    void ApplyValue(const platform::RemoteConfigService& service) override;

protected:
    std::string TextOf(const std::vector<int>& v) const override;
};

// The per-level interstitial spacing; fetched text always replaces the list.
class RemoteConfigDataListInterstitialTime final
    : public RemoteConfigDataOf<InterstitialTimeDataList> {
public:
    std::string strListDefault;
    void InitList(const std::string& key, const InterstitialTimeDataList& codeDefault);
    void ApplyValue(const platform::RemoteConfigService& service) override;

protected:
    std::string TextOf(const InterstitialTimeDataList& v) const override { return v.ToText(); }
};

}  // namespace qb
