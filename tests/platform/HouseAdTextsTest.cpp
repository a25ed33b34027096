#include <gtest/gtest.h>

#include <string>

#include "platform/HouseAdTexts.h"

namespace {

using platform::HouseAdTexts;

// Every shipped language has the creative's words in that language; region forms find their
// language and anything else reads English.
TEST(HouseAdTexts, EveryShippedLanguageHasItsOwnWords) {
    const HouseAdTexts& english = HouseAdTexts::For("en");
    struct Case {
        const char* code;
        const char* language;
    };
    for (const Case& c : {Case{"es_MX", "es"}, Case{"ru", "ru"}, Case{"de_AT.UTF-8", "de"},
                          Case{"fr-CA", "fr"}, Case{"zh_CN", "zh"}, Case{"ja", "ja"}}) {
        SCOPED_TRACE(c.code);
        const HouseAdTexts& words = HouseAdTexts::For(c.code);
        EXPECT_STREQ(words.language, c.language);
        for (auto field : {&HouseAdTexts::tag, &HouseAdTexts::fullTag, &HouseAdTexts::line,
                           &HouseAdTexts::shortLine, &HouseAdTexts::action, &HouseAdTexts::rewardIn,
                           &HouseAdTexts::closesIn}) {
            EXPECT_FALSE(std::string(words.*field).empty());
            EXPECT_STRNE(words.*field, english.*field);
        }
        EXPECT_GE(words.tagWidth, english.tagWidth);
    }
    for (const char* other : {"it", "", "C", "pt-BR"})
        EXPECT_EQ(&HouseAdTexts::For(other), &english) << other;
    HouseAdTexts::SetLanguage("ja_JP");
    EXPECT_STREQ(HouseAdTexts::Current().font, "NotoSansCJK-JP");
}

// Every language's countdown names the seconds once; a pattern without the place reads as is.
TEST(HouseAdTexts, CountdownsPutTheSecondsInTheirPlace) {
    for (const char* code : {"en", "es", "ru", "de", "fr", "zh", "ja"}) {
        SCOPED_TRACE(code);
        const HouseAdTexts& words = HouseAdTexts::For(code);
        for (const char* pattern : {words.rewardIn, words.closesIn}) {
            const std::string text = HouseAdTexts::Countdown(pattern, 7);
            EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
            EXPECT_EQ(text.find('7'), text.rfind('7')) << text;
            EXPECT_NE(text.find('7'), std::string::npos) << text;
        }
    }
    EXPECT_EQ(HouseAdTexts::Countdown("Reward in {0} s", 12), "Reward in 12 s");
    EXPECT_EQ(HouseAdTexts::Countdown("soon", 3), "soon");
    EXPECT_EQ(HouseAdTexts::Countdown(nullptr, 3), "");
}

}  // namespace
