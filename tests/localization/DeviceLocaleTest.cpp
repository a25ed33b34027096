/*
 * Checks how the device language is chosen from the system's preferred locales and the environment
 * variables, and which table index it leads to. Both sources are callables, so most cases pass in
 * fakes built from a table, while the last test asks SDL itself.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_hints.h>

#include <map>
#include <string>
#include <vector>

#include "localization/Localizer.h"
#include "platform/DeviceLocale.h"

namespace {

using platform::DeviceLocale;

struct LocaleCase {
    const char* what;
    std::vector<std::string> preferred;
    std::map<std::string, std::string> environment;
    const char* language;
    int langKind;
};

DeviceLocale::Sources Fake(const LocaleCase& c) {
    // Both lambdas hold their own copy of the case, so the sources do not depend on the argument's
    // lifetime.
    return {[c] { return c.preferred; },
            [c](const char* name) -> std::optional<std::string> {
                auto it = c.environment.find(name);
                // A variable that is not set gives nullopt, which differs from one set to an empty
                // string.
                if (it == c.environment.end())
                    return std::nullopt;
                return it->second;
            }};
}

TEST(DeviceLocale, TheSystemsListComesFirstThenTheVariablesThenEnglish) {
    const LocaleCase cases[] = {
        {"first preferred locale", {"es_MX", "fr_FR"}, {{"LANG", "de_DE.UTF-8"}}, "es", 2},
        {"preferred beats LC_ALL", {"ja"}, {{"LC_ALL", "fr_FR.UTF-8"}}, "ja", 4},
        {"a C entry names no language", {"C", "ru_RU"}, {}, "ru", 5},
        {"no list: LC_ALL first", {}, {{"LC_ALL", "fr_CA"}, {"LANG", "de_DE"}}, "fr", 10},
        {"no list: LC_MESSAGES before LANG", {}, {{"LC_MESSAGES", "de"}, {"LANG", "es"}}, "de", 9},
        {"POSIX is skipped", {}, {{"LC_ALL", "POSIX"}, {"LANG", "zh_CN.UTF-8"}}, "zh", 3},
        {"only C everywhere", {"C"}, {{"LANG", "C.UTF-8"}}, "en", 0},
        {"nothing at all", {}, {}, "en", 0},
        {"empty entries", {"", "-"}, {{"LANG", ""}}, "en", 0},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string language = DeviceLocale::Language(Fake(c));
        EXPECT_EQ(language, c.language);
        // Ties the two steps together: "fr_CA" gives "fr", and that gives index 10.
        EXPECT_EQ(qb::Localizer::LangKindOf(language), c.langKind);
    }
}

TEST(DeviceLocale, MissingSourcesFallBackToEnglish) {
    // Either callable may be null and then counts as a source with nothing to offer.
    EXPECT_EQ(DeviceLocale::Language({nullptr, nullptr}), "en");
    EXPECT_EQ(DeviceLocale::Language({nullptr, [](const char*) { return "ru_RU"; }}), "ru");
}

// The real query: SDL honours its override hint before anything the desktop reports.
TEST(DeviceLocale, TheSystemSourceReadsSdlsPreferredLocales) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "de_AT,en_GB");
    const auto locales = DeviceLocale::System().preferred();
    // The hint is global to the process, so it is reset before the assertions, which could leave
    // the test early.
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(locales.front(), "de_AT");
    EXPECT_EQ(DeviceLocale::LanguageOf(locales.front()), "de");
}

}  // namespace
