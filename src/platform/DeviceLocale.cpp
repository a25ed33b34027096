/*
 * Turns a list of locale codes, or failing that a few environment variables, into one bare
 * language code. Language asks the sources in order of trust and passes each answer through
 * LanguageOf, whose empty result means "keep looking". The sources are plain functions, and an
 * unset one is skipped.
 */
#include "platform/DeviceLocale.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>

#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kEnvironmentOrder[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

std::vector<std::string> SdlPreferredLocales() {
    std::vector<std::string> codes;
    // SDL reads the desktop's settings (on Linux its own view of LANG and LANGUAGE); it needs
    // no initialised subsystem.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return codes;
    // The array ends at an entry whose language is null; country may be null in a valid entry.
    for (const SDL_Locale* l = locales; l->language; ++l)
        codes.push_back(l->country ? std::string(l->language) + "_" + l->country : l->language);
    SDL_free(locales);
    return codes;
}

std::optional<std::string> Environment(const char* name) {
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

}  // namespace

DeviceLocale::Sources DeviceLocale::System() {
    return {SdlPreferredLocales, Environment};
}

std::string DeviceLocale::LanguageOf(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The cast matters: isalpha is undefined for a negative char, such as a UTF-8 byte.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot and leaves "c", which would otherwise pass for a language and
    // hide later sources.
    if (code == "c" || code == "posix")
        return {};
    return code;
}

std::string DeviceLocale::Language(const Sources& sources) {
    if (sources.preferred)
        for (const std::string& locale : sources.preferred())
            if (std::string code = LanguageOf(locale); !code.empty())
                return code;
    if (sources.environment)
        for (const char* name : kEnvironmentOrder)
            if (auto value = sources.environment(name))
                if (std::string code = LanguageOf(*value); !code.empty())
                    return code;
    return "en";
}

}  // namespace platform
