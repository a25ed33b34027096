#pragma once

#include <string>

namespace qb {

// The English/Chinese text pairs of the drawing mode and the language test behind them. The
// language is the one given at start-up (`--lang`), else the system's (platform::DeviceLocale).
class GlobalConfig {
public:
    static void SetLanguage(std::string code);
    // Lower-case language code, "en" when nothing says otherwise.
    static std::string Language();
    static bool IsLocaleJP();
    static bool IsLocaleCN();

    // The fixed pair: "Day 12", or 第12天 on a Chinese system.
    static std::string DAY(int day);
    // The level label shown: the pair on a Chinese system and with the default table, else the
    // keyed day text of the current table ("Tag 12", "12日目"), the pair where a table lacks it.
    static constexpr const char* kDayKey = "day";
    static std::string DayLabel(int day);
    static std::string DAY_EN(int day) { return "Day " + std::to_string(day); }
    static std::string DAY_CN(int day) { return "\u7b2c" + std::to_string(day) + "\u5929"; }

    // "zh_CN.UTF-8" -> "zh"; "" for a value that names no language ("C", "POSIX").
    static std::string LanguageOf(const std::string& localeText);
};

}  // namespace qb
