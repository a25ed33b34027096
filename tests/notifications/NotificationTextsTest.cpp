/*
 * Checks the reminder texts without a game: each language must offer eight complete texts, and a
 * device language code must map to one of the three languages, with English for whatever is not
 * recognized.
 */
#include <gtest/gtest.h>

#include "notifications/NotificationTexts.h"

namespace {

using Language = qb::NotificationTexts::Language;

TEST(NotificationTexts, EachLanguageHasEightTexts) {
    for (auto language : {Language::English, Language::Japanese, Language::Chinese}) {
        const auto& texts = qb::NotificationTexts::Of(language);
        ASSERT_EQ(texts.size(), 8u);
        for (const auto& t : texts) {
            EXPECT_FALSE(t.Title.empty());
            EXPECT_FALSE(t.Body.empty());
        }
    }
    // Exact samples from the last Chinese and the first Japanese text, which a check for non-empty
    // strings could not tell apart from swapped or damaged ones.
    EXPECT_EQ(qb::NotificationTexts::Chinese()[7].Body, "试试看咯❗️");
    EXPECT_EQ(qb::NotificationTexts::Japanese()[0].Title,
              "【だれもこの絵が描けない❗️😫】");
}

TEST(NotificationTexts, OnlyJapaneseAndChineseLeaveEnglish) {
    struct Case {
        const char* code;
        Language language;
    };
    // Region and script suffixes are accepted after either separator, while an empty or one-letter
    // code is too short to match and gives English.
    for (const Case& c : {Case{"ja", Language::Japanese}, Case{"ja_JP", Language::Japanese},
                          Case{"zh", Language::Chinese}, Case{"zh-Hant", Language::Chinese},
                          Case{"en", Language::English}, Case{"es", Language::English},
                          Case{"", Language::English}, Case{"j", Language::English}})
        EXPECT_EQ(qb::NotificationTexts::LanguageOf(c.code), c.language) << c.code;
}

}  // namespace
