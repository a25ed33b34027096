#include <gtest/gtest.h>

#include "drawing/GlobalConfig.h"
#include "drawing/StageCaption.h"
#include "engine/Engine.h"
#include "localization/Localizer.h"

namespace {

// The level label follows the device language: Chinese for zh, English otherwise.
TEST(GlobalConfig, TheDayLabelFollowsTheLanguage) {
    qb::GlobalConfig::SetLanguage("zh");
    EXPECT_EQ(qb::GlobalConfig::DAY(12), "第12天");
    qb::GlobalConfig::SetLanguage("es");
    EXPECT_EQ(qb::GlobalConfig::DAY(12), "Day 12");
}

// The label shown: the fixed pair on a Chinese device and with the default table, the keyed day
// text of every other language; the caption language follows the same device.
TEST(GlobalConfig, TheLevelLabelReadsTheLanguagesDayText) {
    engine::Engine engine(engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
    struct Case {
        const char* code;
        const char* label;
        qb::CaptionLanguage caption;
    };
    using Lang = qb::CaptionLanguage;
    const Case cases[] = {
        {"en", "Day 12", Lang::English}, {"it", "Day 12", Lang::English},
        {"zh", "第12天", Lang::Chinese}, {"ja", "12日目", Lang::Japanese},
        {"de", "Tag 12", Lang::German},  {"fr", "Jour 12", Lang::French},
        {"es", "Día 12", Lang::Spanish}, {"ru", "День 12", Lang::Russian},
    };
    for (const Case& c : cases) {
        qb::GlobalConfig::SetLanguage(c.code);
        qb::Localizer::SetDeviceLanguage(c.code);
        EXPECT_EQ(qb::GlobalConfig::DayLabel(12), c.label) << c.code;
        EXPECT_EQ(qb::CurrentCaptionLanguage(), c.caption) << c.code;
    }
    // The debug key's walk: the Chinese and Japanese tables bring their own label and captions.
    qb::GlobalConfig::SetLanguage("en");
    qb::Localizer::SetDeviceLanguage("en");
    qb::Localizer::SetLangKind(qb::Localizer::kJapaneseIndex);
    EXPECT_EQ(qb::GlobalConfig::DayLabel(3), "3日目");
    EXPECT_EQ(qb::CurrentCaptionLanguage(), Lang::Japanese);
    qb::Localizer::SetLangKind(qb::Localizer::kChineseIndex);
    EXPECT_EQ(qb::GlobalConfig::DayLabel(3), "第3天");
    EXPECT_EQ(qb::CurrentCaptionLanguage(), Lang::Chinese);
    // An index without a table reads the pair, never NoData:.
    qb::Localizer::SetLangKind(42);
    EXPECT_EQ(qb::GlobalConfig::DayLabel(3), "Day 3");
}

}  // namespace
