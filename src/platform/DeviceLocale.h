#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The language the player's system asks for. SDL's list of preferred locales comes first (its
// first entry that names a language), then the POSIX variables LC_ALL, LC_MESSAGES and LANG,
// then English. The sources are injectable so tests need not touch the process environment.
class DeviceLocale {
public:
    struct Sources {
        // Locale codes, best first ("es_MX", "fr"); empty when the system gives none.
        std::function<std::vector<std::string>()> preferred;
        // The value of an environment variable, nullopt when unset.
        std::function<std::optional<std::string>(const char*)> environment;
    };

    // SDL_GetPreferredLocales and getenv.
    static Sources System();
    // Lower-case language code ("es", "zh"); "en" when no source names a language.
    static std::string Language(const Sources& sources = System());
    // "zh_CN.UTF-8" -> "zh", "pt-BR" -> "pt"; "" for text that names no language ("C", "POSIX").
    static std::string LanguageOf(const std::string& locale);
};

}  // namespace platform
