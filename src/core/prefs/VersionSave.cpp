/*
 * Keeps the version text in the preferences and compares versions as plain ints. Both the stored
 * text and the build's own text go through GetVersionNum, so their numbers follow the same rule.
 * Nothing but Save writes the key, and its presence is what IsFirstPlay tests.
 */
#include "core/prefs/VersionSave.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/ED.h"
#include "core/GameStores.h"

#ifndef QB_VERSION
#error "QB_VERSION must be defined by the build"
#endif

namespace qb {
namespace {

// Parsing as unsigned makes from_chars refuse a minus sign, and the check against `end` refuses
// trailing characters such as in "4b". `text` is passed along just for the error message.
int ParsePart(std::string_view part, std::string_view text) {
    unsigned value = 0;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, value);
    if (part.empty() || ec != std::errc() || ptr != end ||
        value > static_cast<unsigned>(std::numeric_limits<int>::max()))
        throw std::invalid_argument("version text \"" + std::string(text) +
                                    "\" has a part that is not a number: \"" + std::string(part) +
                                    "\"");
    return static_cast<int>(value);
}

}  // namespace

int VersionSave::GetVersionNum(std::string_view text) {
    long long number = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // For "1.2.3" the number goes 1, 102, 10203. The check below runs after each part, so the
        // long long never starts a round above the int limit and cannot overflow here.
        number = number * 100 + ParsePart(part, text);
        if (number > std::numeric_limits<int>::max())
            throw std::invalid_argument("version text \"" + std::string(text) +
                                        "\" is too long for a version number");
        if (dot == std::string_view::npos)
            return static_cast<int>(number);
        start = dot + 1;
    }
}

std::string VersionSave::ApplicationVersion() {
    return QB_VERSION;
}

int VersionSave::NowVersion() {
    return GetVersionNum(ApplicationVersion());
}

void VersionSave::Save() {
    GameStores::Prefs().SetString(versionSaveKey, ApplicationVersion());
}

int VersionSave::Load() {
    const std::string stored = GameStores::Prefs().GetString(versionSaveKey, ApplicationVersion());
    try {
        return GetVersionNum(stored);
    } catch (const std::invalid_argument& e) {
        // A damaged record must not stop the game; it is left in place and this build's version
        // stands in for it.
        ED::LogError(std::string("VersionSave: the stored version is unreadable; using ") +
                     ApplicationVersion() + ": " + e.what());
        return NowVersion();
    }
}

// Turns false for good once Save has stored the key, so ask before saving.
bool VersionSave::IsFirstPlay() {
    return !GameStores::Prefs().HasKey(versionSaveKey);
}

}  // namespace qb
