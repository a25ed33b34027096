#pragma once

#include <string>

namespace platform {

// The words of the stand-in ads' house creative in the device's language, as an ad network
// serves its creatives in the language the device asks for. English for a language it has none
// for.
struct HouseAdTexts {
    const char* language;   // "en", "es", "ru", "de", "fr", "zh", "ja"
    const char* tag;        // the banner's small advertisement mark
    float tagWidth;         // the mark's pill, wide enough for its word
    const char* fullTag;    // the full-screen ad's mark
    const char* title;      // the promoted game's name
    const char* line;       // the full-screen ad's sentence
    const char* shortLine;  // the banner's sentence
    const char* action;     // the banner's button
    const char* font;       // the font family its words draw in (empty: the default)
    // The full-screen ad's countdown under its ring, "{0}" standing for the seconds left.
    const char* rewardIn;  // a rewarded ad: when the reward is earned
    const char* closesIn;  // any other: when it closes by itself

    // A countdown pattern with its "{0}" replaced by `seconds` (the pattern alone without one).
    static std::string Countdown(const char* pattern, int seconds);

    // The texts of a language code ("zh", "de_AT", "ja-JP"): its own, else the English.
    static const HouseAdTexts& For(const std::string& language);
    // The run's device language, set once at start-up; the creatives built after it read it.
    static void SetLanguage(std::string language);
    static const HouseAdTexts& Current();
};

}  // namespace platform
