/*
 * Decides which language the drawing mode speaks and builds the day label from it. A chosen
 * language wins over the device's, and the locale tests ask `Language()` afresh on each call, so a
 * change shows in the next label built.
 */
#include "drawing/GlobalConfig.h"

#include <optional>

#include "engine/RunContext.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "platform/DeviceLocale.h"

namespace qb {
namespace {

// The choice lives in the run context instead of a plain static, so it belongs to the current run.
std::optional<std::string>& Chosen() {
    struct Language {
        std::optional<std::string> chosen;
    };
    return engine::RunContext::Current().Get<Language>().chosen;
}

std::string SystemLanguage() {
    return platform::DeviceLocale::Language();
}

}  // namespace

std::string GlobalConfig::LanguageOf(const std::string& text) {
    return platform::DeviceLocale::LanguageOf(text);
}

void GlobalConfig::SetLanguage(std::string code) {
    std::string language = LanguageOf(code);
    if (language.empty())
        Chosen().reset();  // back to the system's language
    else
        Chosen() = std::move(language);
}

std::string GlobalConfig::Language() {
    return Chosen() ? *Chosen() : SystemLanguage();
}

bool GlobalConfig::IsLocaleJP() {
    return Language() == "ja";
}

bool GlobalConfig::IsLocaleCN() {
    return Language() == "zh";
}

std::string GlobalConfig::DAY(int day) {
    return IsLocaleCN() ? DAY_CN(day) : DAY_EN(day);
}

std::string GlobalConfig::DayLabel(int day) {
    const int index = Localizer::LangKind();
    if (IsLocaleCN() || index == 0)
        return DAY(day);
    LocalizeDataAsset& texts = Localizer::Data();
    if (!texts.IsLocalize(kDayKey))
        return DAY(day);  // a table without the key: the pair, never "NoData:"
    std::string label = texts.Localize(kDayKey);
    const std::string number = std::to_string(day);
    // With day 12, "Tag {0}" matches at 4 and becomes "Tag 12"; the search resumes at 6, past the
    // inserted digits, so further placeholders are filled too.
    for (std::size_t at = label.find("{0}"); at != std::string::npos;
         at = label.find("{0}", at + number.size()))
        label.replace(at, 3, number);
    return label;
}

}  // namespace qb
