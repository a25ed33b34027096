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
                           &HouseAdTexts::shortLine, &HouseAdTexts::action}) {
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

}  // namespace
