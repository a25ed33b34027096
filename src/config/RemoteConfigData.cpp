#include "config/RemoteConfigData.h"

#include <cmath>
#include <sstream>

#include "core/util/ValueParsing.h"
#include "engine/Log.h"
#include "platform/RemoteConfigService.h"

namespace qb {

namespace {
// Long lists would flood the log; the start is enough to recognise them.
std::string Shortened(std::string text) {
    constexpr std::size_t kMax = 60;
    if (text.size() > kMax)
        text = text.substr(0, kMax) + "...";
    return text;
}
}  // namespace

template <typename T>
void RemoteConfigDataOf<T>::Accept(const T& candidate) {
    if (Check) {
        if (auto reason = Check(candidate)) {
            engine::Log::Error("remote value " + name + " = '" + Shortened(TextOf(candidate)) +
                               "' refused (" + *reason + "); keeping '" + Shortened(TextOf(Value)) +
                               "'");
            return;
        }
    }
    Value = candidate;
}

template class RemoteConfigDataOf<int>;
template class RemoteConfigDataOf<float>;
template class RemoteConfigDataOf<std::string>;
template class RemoteConfigDataOf<bool>;
template class RemoteConfigDataOf<std::vector<int>>;
template class RemoteConfigDataOf<InterstitialTimeDataList>;

void RemoteConfigDataInt::ApplyValue(const platform::RemoteConfigService& service) {
    double d = service.GetValue(name).DoubleValue();
    if (std::fabs(d) > 2147483647.0) {
        engine::Log::Error("remote value " + name + " is out of the int range; keeping " +
                           std::to_string(Value));
        return;
    }
    Accept(static_cast<int>(std::trunc(d)));
}

std::string RemoteConfigDataFloat::TextOf(const float& v) const {
    std::ostringstream out;
    out << v;
    return out.str();
}

void RemoteConfigDataFloat::ApplyValue(const platform::RemoteConfigService& service) {
    Accept(static_cast<float>(service.GetValue(name).DoubleValue()));
}

void RemoteConfigDataString::ApplyValue(const platform::RemoteConfigService& service) {
    Accept(service.GetValue(name).StringValue());
}

void RemoteConfigDataBool::ApplyValue(const platform::RemoteConfigService& service) {
    Accept(service.GetValue(name).BooleanValue());
}

std::string RemoteConfigDataListInt::TextOf(const std::vector<int>& v) const {
    return ValueParsing::JoinInts(v, ",");
}

void RemoteConfigDataListInt::InitList(const std::string& key,
                                       const std::vector<int>& codeDefault) {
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
        const auto dropped = ValueParsing::UnreadableIntPieces(text);
        if (!dropped.empty())
            engine::Log::Error("remote value " + name + ": " + std::to_string(dropped.size()) +
                               " piece(s) are not whole numbers and were left out (first: '" +
                               Shortened(dropped.front()) + "')");
    }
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
    InterstitialTimeData defaults =
        Value.Datas.empty() ? InterstitialTimeData{} : Value.Datas.front();
    Accept(InterstitialTimeDataList::Parse(service.GetValue(name).StringValue(), defaults));
}

}  // namespace qb
