/*
 * Implements the typed remote values: creating one by type name, reading its authored range and
 * default, and applying what the service sends. Applying follows one pattern: fetch by key,
 * convert, check against the limits, and assign last. A failed check throws RemoteValueError and
 * leaves the applied value unchanged. Authored mistakes are returned to the loader as a reason or
 * false instead, so it can log them and skip the entry.
 */
#include "config/RCValue.h"

#include <cmath>
#include <sstream>

#include "core/util/ValueParsing.h"
#include "platform/JsonLimits.h"
#include "platform/RemoteConfigService.h"
#include "platform/RemoteValue.h"

namespace qb {
namespace {

// Uses the default stream format, up to six significant digits without padding: 20.5 gives "20.5",
// where std::to_string would give "20.500000".
template <typename T>
std::string Decimal(T v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::vector<IntStringPair> ToPairs(const std::string& text) {
    std::vector<IntStringPair> out;
    for (auto& [i, s] : ValueParsing::ParseIntStringPairList(text))
        out.push_back({i, s});
    return out;
}

// Writes each pair as "int:string" with commas between: (1, a) and (2, b) give "1:a,2:b".
std::string PairsText(const std::vector<IntStringPair>& pairs) {
    std::string out;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i)
            out += ",";
        out += std::to_string(pairs[i].IntValue) + ":" + pairs[i].StringValue;
    }
    return out;
}

// Authored list defaults may be written as a JSON array or as the text the service sends.
std::string ListText(const nlohmann::json& v) {
    if (v.is_string())
        return v.get<std::string>();
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i)
            out += ",";
        // Strings are added raw because dump() would put quotes around them: the array [1, "2:a"]
        // becomes "1,2:a".
        out += v[i].is_string() ? v[i].get<std::string>() : v[i].dump();
    }
    return out;
}

// A fetched text: at most kMaxLength characters, and no JSON nested deeper than a remote
// document may be (box patterns are JSON read again by their owner).
std::string BoundedText(const std::string& text) {
    // Length is tested first, so the nesting scan only runs over text of limited size.
    if (text.size() > RCValueBase::kMaxLength)
        throw platform::RemoteValueError("longer than " + std::to_string(RCValueBase::kMaxLength) +
                                         " characters");
    if (platform::JsonLimits::NestingDepth(text) > platform::JsonLimits::kMaxDepth)
        throw platform::RemoteValueError(
            "nested deeper than " + std::to_string(platform::JsonLimits::kMaxDepth) + " levels");
    return text;
}

}  // namespace

// Returns the reason for a refusal, or nullopt when the range is accepted. Bounds that are absent
// stay as they were. Min or Max may already be set when a later check fails, so the caller should
// drop the value on any reason.
std::optional<std::string> RCValueBase::SetRangeFromJson(const nlohmann::json& entry) {
    for (const char* key : {"min", "max"}) {
        if (!entry.contains(key))
            continue;
        const auto& v = entry[key];
        // A NaN bound would make both comparisons in CheckRange false and so switch that limit
        // off.
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            return std::string(key) + " is not a number";
        (std::string(key) == "min" ? Min : Max) = v.get<double>();
    }
    if (Min && Max && *Min > *Max)
        return std::string("min is above max");
    if (entry.contains("maxCount")) {
        const auto& v = entry["maxCount"];
        // Negative and fractional counts are not unsigned in JSON and are refused. The limit is
        // tested at full width, before the cast to size_t.
        if (!v.is_number_unsigned() || v.get<unsigned long long>() > kMaxCount)
            return "maxCount is not a count up to " + std::to_string(kMaxCount);
        MaxCount = static_cast<std::size_t>(v.get<unsigned long long>());
    }
    return std::nullopt;
}

// Both bounds are inclusive and a missing one is open. With 0 to 10, 10 passes and 10.5 throws
// "10.5 is outside 0 to 10". NaN would pass, as its comparisons are false, so the numeric
// ApplyValue methods refuse it before calling this.
void RCValueBase::CheckRange(double v) const {
    if ((Min && v < *Min) || (Max && v > *Max)) {
        std::ostringstream out;
        out << Decimal(v) << " is outside " << (Min ? Decimal(*Min) : "-inf") << " to "
            << (Max ? Decimal(*Max) : "inf");
        throw platform::RemoteValueError(out.str());
    }
}

namespace {

// One entry out of range, or one too many, rejects the whole list; nothing is clipped or cut
// short.
std::vector<int> BoundedList(std::vector<int> list, const RCValueBase& value) {
    if (list.size() > value.MaxCount)
        throw platform::RemoteValueError("has " + std::to_string(list.size()) +
                                         " entries, at most " + std::to_string(value.MaxCount) +
                                         " are taken");
    for (int x : list)
        value.CheckRange(x);
    return list;
}

}  // namespace

// The names are matched exactly, including case. Null means an unknown type and is left to the
// caller to report. A new value type needs a branch here before it can be authored.
std::unique_ptr<RCValueBase> RCValueBase::Create(const std::string& type) {
    if (type == "bool")
        return std::make_unique<RCValueBool>();
    if (type == "int")
        return std::make_unique<RCValueInt>();
    if (type == "float")
        return std::make_unique<RCValueFloat>();
    if (type == "double")
        return std::make_unique<RCValueDouble>();
    if (type == "string")
        return std::make_unique<RCValueString>();
    if (type == "intList")
        return std::make_unique<RCValueIntList>();
    if (type == "intStringPairList")
        return std::make_unique<RCValueIntStringPairList>();
    return nullptr;
}

void RCValueBool::ApplyValue(const platform::RemoteConfigService& s) {
    AppliedValue = s.GetValue(Key).BooleanValue();
}
bool RCValueBool::SetDefaultFromJson(const nlohmann::json& v) {
    if (!v.is_boolean())
        return false;
    SetDefault(v.get<bool>());
    return true;
}

void RCValueInt::ApplyValue(const platform::RemoteConfigService& s) {
    double d = s.GetValue(Key).DoubleValue();
    // Written as a negated comparison so that NaN is refused as well. It also keeps the casts
    // below within int, where an out-of-range conversion would be undefined.
    if (!(std::fabs(d) <= 2147483647.0))
        throw platform::RemoteValueError("out of the int range");
    // The fraction is dropped towards zero before the range check, so 7.9 counts as 7 and passes a
    // max of 7.
    CheckRange(std::trunc(d));
    AppliedValue = static_cast<int>(std::trunc(d));
}
bool RCValueInt::SetDefaultFromJson(const nlohmann::json& v) {
    // Only JSON integers count: 5 is accepted, 5.0 is not.
    if (!v.is_number_integer())
        return false;
    SetDefault(v.get<int>());
    return true;
}

template <typename T>
void RCValueReal<T>::ApplyValue(const platform::RemoteConfigService& s) {
    const double d = s.GetValue(this->Key).DoubleValue();
    // The size test applies the second limit to float only. 3.0e38 lies just under the largest
    // float, about 3.4e38, so the cast below stays finite.
    if (!std::isfinite(d) || (sizeof(T) < sizeof(double) && std::fabs(d) > 3.0e38))
        throw platform::RemoteValueError("not a finite number");
    this->CheckRange(d);
    this->AppliedValue = static_cast<T>(d);
}
template <typename T>
std::string RCValueReal<T>::defaultValue() const {
    return Decimal(this->DefaultValue);
}
template <typename T>
std::string RCValueReal<T>::GetAppliedValueStr() const {
    return Decimal(this->AppliedValue);
}
template <typename T>
bool RCValueReal<T>::SetDefaultFromJson(const nlohmann::json& v) {
    // Integers are accepted too, so a float default may be authored as 20.
    if (!v.is_number())
        return false;
    this->SetDefault(v.get<T>());
    return true;
}

// The member templates are defined in this source file, so these two instantiations are what other
// files link against. Another real type would need its own line.
template class RCValueReal<float>;
template class RCValueReal<double>;

void RCValueString::ApplyValue(const platform::RemoteConfigService& s) {
    AppliedValue = BoundedText(s.GetValue(Key).StringValue());
}
bool RCValueString::SetDefaultFromJson(const nlohmann::json& v) {
    if (!v.is_string())
        return false;
    SetDefault(v.get<std::string>());
    return true;
}

void RCValueIntList::ApplyValue(const platform::RemoteConfigService& s) {
    // The text limits come before parsing and the count and range checks after it; the assignment
    // is reached only if none of them throws.
    AppliedValue =
        BoundedList(ValueParsing::ParseIntList(BoundedText(s.GetValue(Key).StringValue())), *this);
}
std::string RCValueIntList::GetDefaultValueStr() const {
    return ValueParsing::JoinInts(DefaultValue);
}
std::string RCValueIntList::GetAppliedValueStr() const {
    return ValueParsing::JoinInts(AppliedValue);
}
bool RCValueIntList::SetDefaultFromJson(const nlohmann::json& v) {
    if (!v.is_string() && !v.is_array())
        return false;
    // The text form is kept, and an array goes through the same parser as text, so both spellings
    // follow the same rules.
    _valueString = ListText(v);
    SetDefault(ValueParsing::ParseIntList(_valueString));
    return true;
}

void RCValueIntStringPairList::ApplyValue(const platform::RemoteConfigService& s) {
    auto pairs = ToPairs(BoundedText(s.GetValue(Key).StringValue()));
    if (pairs.size() > MaxCount)
        throw platform::RemoteValueError("has " + std::to_string(pairs.size()) +
                                         " entries, at most " + std::to_string(MaxCount) +
                                         " are taken");
    // The range covers only the integer half of each pair; the strings are limited just by the
    // length of the whole text.
    for (const auto& pair : pairs)
        CheckRange(pair.IntValue);
    // Text that yields no pairs keeps the previous list, while the int list above would take an
    // empty result.
    if (!pairs.empty())
        AppliedValue = std::move(pairs);
}
std::string RCValueIntStringPairList::GetDefaultValueStr() const {
    return PairsText(DefaultValue);
}
std::string RCValueIntStringPairList::GetAppliedValueStr() const {
    return PairsText(AppliedValue);
}
bool RCValueIntStringPairList::SetDefaultFromJson(const nlohmann::json& v) {
    if (!v.is_string() && !v.is_array())
        return false;
    _valueString = ListText(v);
    auto pairs = ToPairs(_valueString);
    // With no pairs the earlier default stays, but the method still returns true, so the loader
    // keeps the entry.
    if (!pairs.empty())
        SetDefault(std::move(pairs));
    return true;
}

}  // namespace qb
