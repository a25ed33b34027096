/*
 * Turns fetched remote settings into typed values and refuses readings that the game cannot use.
 * An ApplyValue reads the service under the value's name, converts the reading, enforces the
 * limits its type has, and hands the candidate to Accept, which runs the optional Check and then
 * assigns Value. A refusal on the way is logged and leaves Value as it was, and so does an
 * exception from the service, because the assignment comes last. The RemoteRange functions build
 * such checks. Init and SetValue do not run Check, so code defaults must already lie within it.
 */
#include "config/RemoteConfigData.h"

#include <cmath>
#include <sstream>

#include "core/util/ValueParsing.h"
#include "engine/Log.h"
#include "platform/JsonLimits.h"
#include "platform/RemoteConfigService.h"

namespace qb {

namespace {
// Long lists would flood the log; the start is enough to recognise them.
std::string Shortened(std::string text) {
    // The shortened text goes into log messages and never into a Value. A text of 70 characters
    // becomes its first 60 plus three dots, while one of exactly 60 passes unchanged.
    constexpr std::size_t kMax = 60;
    if (text.size() > kMax)
        text = text.substr(0, kMax) + "...";
    return text;
}
}  // namespace

std::function<std::optional<std::string>(const int&)> RemoteRange::Int(int min, int max) {
    // The bounds are captured by value, so the check stays usable after this call returns. Both
    // ends are allowed: with Int(1, 100), 1 and 100 pass and 0 gives "must be between 1 and 100".
    return [min, max](const int& v) -> std::optional<std::string> {
        if (v < min || v > max)
            return "must be between " + std::to_string(min) + " and " + std::to_string(max);
        return std::nullopt;
    };
}

std::function<std::optional<std::string>(const float&)> RemoteRange::Real(float min, float max) {
    return [min, max](const float& v) -> std::optional<std::string> {
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is
        // refused; testing v < min || v > max would let it through.
        if (!(v >= min && v <= max)) {
            std::ostringstream out;
            out << "must be between " << min << " and " << max;
            return out.str();
        }
        return std::nullopt;
    };
}

std::function<std::optional<std::string>(const std::vector<int>&)> RemoteRange::List(
    std::size_t maxCount, int min, int max) {
    return [maxCount, min, max](const std::vector<int>& v) -> std::optional<std::string> {
        if (v.size() > maxCount)
            return "has " + std::to_string(v.size()) + " entries, at most " +
                   std::to_string(maxCount) + " are taken";
        // One entry out of range refuses the whole list, and the message names the first such
        // entry. An empty list passes.
        for (int x : v)
            if (x < min || x > max)
                return "every entry must be between " + std::to_string(min) + " and " +
                       std::to_string(max) + " (" + std::to_string(x) + " is not)";
        return std::nullopt;
    };
}

template <typename T>
void RemoteConfigDataOf<T>::Accept(const T& candidate) {
    // An empty std::function counts as false, so a value without a Check takes any candidate that
    // reaches this point.
    if (Check) {
        if (auto reason = Check(candidate)) {
            engine::Log::Error("remote value " + name + " = '" + Shortened(TextOf(candidate)) +
                               "' refused (" + *reason + "); keeping '" + Shortened(TextOf(Value)) +
                               "'");
            return;
        }
    }
    // Value alone changes here. defaultValue keeps the text set by Init or SetValue, so a fetched
    // value does not become the default.
    Value = candidate;
}

// Accept is defined in this source file rather than in the header, so a wrapper implemented in
// another source file links only if its T is instantiated here.
template class RemoteConfigDataOf<int>;
template class RemoteConfigDataOf<float>;
template class RemoteConfigDataOf<std::string>;
template class RemoteConfigDataOf<bool>;
template class RemoteConfigDataOf<std::vector<int>>;
template class RemoteConfigDataOf<InterstitialTimeDataList>;

void RemoteConfigDataInt::ApplyValue(const platform::RemoteConfigService& service) {
    double d = service.GetValue(name).DoubleValue();
    // The bound is tested on the double, because converting one outside the int range is
    // undefined. The test is symmetric, so -2147483648 is refused too, although an int could hold
    // it.
    if (std::fabs(d) > 2147483647.0) {
        engine::Log::Error("remote value " + name + " is out of the int range; keeping " +
                           std::to_string(Value));
        return;
    }
    // The fraction is dropped towards zero before the check sees the value: 7.9 becomes 7 and -7.9
    // becomes -7.
    Accept(static_cast<int>(std::trunc(d)));
}

std::string RemoteConfigDataFloat::TextOf(const float& v) const {
    // Stream formatting keeps six significant digits and no padding zeros: 18.0f gives "18", where
    // std::to_string would give "18.000000".
    std::ostringstream out;
    out << v;
    return out.str();
}

void RemoteConfigDataFloat::ApplyValue(const platform::RemoteConfigService& service) {
    const double d = service.GetValue(name).DoubleValue();
    // A float holds up to about 3.4e38; beyond, and for NaN, no reader has a use for it.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) {
        engine::Log::Error("remote value " + name + " is not a finite number; keeping " +
                           TextOf(Value));
        return;
    }
    // The check sees the value after rounding to float, which is the value the readers will get.
    Accept(static_cast<float>(d));
}

void RemoteConfigDataString::ApplyValue(const platform::RemoteConfigService& service) {
    std::string text = service.GetValue(name).StringValue();
    // Length is tested first, so the nesting scan below never runs over an oversized text. size()
    // counts bytes, so non-ASCII UTF-8 text reaches the limit with fewer characters.
    if (text.size() > kMaxLength) {
        engine::Log::Error("remote value " + name + " is " + std::to_string(text.size()) +
                           " characters long, at most " + std::to_string(kMaxLength) +
                           " are taken; keeping '" + Shortened(Value) + "'");
        return;
    }
    if (platform::JsonLimits::NestingDepth(text) > platform::JsonLimits::kMaxDepth) {
        engine::Log::Error("remote value " + name + " nests deeper than " +
                           std::to_string(platform::JsonLimits::kMaxDepth) + " levels; keeping '" +
                           Shortened(Value) + "'");
        return;
    }
    Accept(text);
}

void RemoteConfigDataBool::ApplyValue(const platform::RemoteConfigService& service) {
    Accept(service.GetValue(name).BooleanValue());
}

std::string RemoteConfigDataListInt::TextOf(const std::vector<int>& v) const {
    return ValueParsing::JoinInts(v, ",");
}

void RemoteConfigDataListInt::InitList(const std::string& key,
                                       const std::vector<int>& codeDefault) {
    // Must run before Init, which leaves an overridden Value alone and derives defaultValue from
    // it. With an empty strListDefault, the Value already entered is kept.
    if (isOverrideDefault && !strListDefault.empty())
        Value = ValueParsing::ParseIntList(strListDefault);
    Init(key, codeDefault);
}

void RemoteConfigDataListInt::ApplyValue(const platform::RemoteConfigService& service) {
    const std::string text = service.GetValue(name).StringValue();
    std::vector<int> list;
    if (ValueParsing::LooksLikeJsonArray(text)) {
        // Written as a JSON array: taken whole as the list it is, never split as text.
        auto parsed = ValueParsing::ParseJsonIntArray(text);
        if (!parsed) {
            engine::Log::Error("remote value " + name + " unreadable ('" + Shortened(text) +
                               "' is not a list of whole numbers); keeping '" +
                               Shortened(TextOf(Value)) + "'");
            return;
        }
        list = std::move(*parsed);
    } else {
        list = ValueParsing::ParseIntList(text);
        // Text is read leniently, unlike a JSON array: "5,x,10" still gives 5 and 10, and the
        // unreadable piece is just logged.
        const auto dropped = ValueParsing::UnreadableIntPieces(text);
        if (!dropped.empty())
            engine::Log::Error("remote value " + name + ": " + std::to_string(dropped.size()) +
                               " piece(s) are not whole numbers and were left out (first: '" +
                               Shortened(dropped.front()) + "')");
    }
    // Applies to both notations and comes before Check, so the count is bounded even for a list
    // that has no check.
    if (list.size() > kMaxCount) {
        engine::Log::Error("remote value " + name + " has " + std::to_string(list.size()) +
                           " entries, at most " + std::to_string(kMaxCount) +
                           " are taken; keeping '" + Shortened(TextOf(Value)) + "'");
        return;
    }
    // An empty text ends here without a log line, while a text that held no number is reported.
    // Either way an empty list never reaches Accept, so a fetch cannot clear the list.
    if (list.empty()) {
        // Nothing readable: the previous list stays.
        if (!text.empty())
            engine::Log::Error("remote value " + name + " has no whole numbers; keeping '" +
                               Shortened(TextOf(Value)) + "'");
        return;
    }
    Accept(list);
}

void RemoteConfigDataListInterstitialTime::InitList(const std::string& key,
                                                    const InterstitialTimeDataList& codeDefault) {
    // A non-empty list default entered with the component lets the code default win.
    if (isOverrideDefault && !strListDefault.empty())
        isOverrideDefault = false;
    Init(key, codeDefault);
    defaultValue = codeDefault.ToText();
}

void RemoteConfigDataListInterstitialTime::ApplyValue(
    const platform::RemoteConfigService& service) {
    // Copied from the current list before Accept may replace it. Parse gets the first current
    // entry as its defaults, or a default-constructed one when the list is empty.
    InterstitialTimeData defaults =
        Value.Datas.empty() ? InterstitialTimeData{} : Value.Datas.front();
    Accept(InterstitialTimeDataList::Parse(service.GetValue(name).StringValue(), defaults));
}

}  // namespace qb
