#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "InstalledFontsFixture.h"
#include "engine/Engine.h"
#include "engine/sdl/FontSet.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"

namespace {

using localizationtest::CodePoints;

// Every language the game ships: its device code, its table, the field suffix of its stage
// captions, the family its table and captions draw in, and the keys whose text is the same
// word as the English (loan words and abbreviations that are the right text).
struct Language {
    const char* code;
    int index;
    const char* captionSuffix;
    const char* family;
    std::set<std::string> sameAsEnglish;
};

const Language kLanguages[] = {
    {"en", 0, "", "DejaVuSans", {}},
    {"es", 2, "ES", "DejaVuSans-Latin", {"merge_town", "rating_game_name"}},
    {"ru", 5, "RU", "DejaVuSans-Cyrillic", {"merge_town", "rating_game_name"}},
    {"de",
     9,
     "DE",
     "DejaVuSans-Latin",
     {"start", "max", "merge_city_bank", "vibration", "ok", "merge_shop", "merge_tab_boost",
      "merge_town", "rating_game_name"}},
    {"fr",
     10,
     "FR",
     "DejaVuSans-Latin",
     {"max", "merge_journal", "vibration", "ok", "merge_tab_expert", "merge_experts", "merge_town",
      "rating_game_name"}},
    {"zh", 3, "CN", "NotoSansCJK-SC", {"level"}},
    {"ja", 4, "JP", "NotoSansCJK-JP", {"level", "lv_max", "max", "rating_game_name"}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Language& language, std::ostream* os) {
    *os << language.code;
}

class LanguageTables
    : public localizationtest::InstalledFontsFixture<::testing::TestWithParam<Language>> {};

TEST_P(LanguageTables, TheDeviceLanguageChoosesItsOwnTableAndFont) {
    const Language& language = GetParam();
    qb::Localizer::SetDeviceLanguage(language.code);
    EXPECT_EQ(qb::Localizer::LangKind(), language.index);
    EXPECT_EQ(qb::Localizer::Data().GetFont(), language.family);
    EXPECT_TRUE(engine::FontSet::IsKnownFamily(language.family));
}

// Every key of the English table is in the language's table, in that language: no text is left
// English unless it is listed as the same word, and the list holds nothing translated.
TEST_P(LanguageTables, EveryKeyHasATextInTheLanguage) {
    const Language& language = GetParam();
    auto& data = qb::Localizer::Data();
    const auto english = data.localize.at(0).GetTable();
    const auto table = data.localize.at(static_cast<std::size_t>(language.index)).GetTable();
    EXPECT_EQ(table.size(), english.size()) << "table " << language.index;
    for (const auto& [key, text] : english) {
        ASSERT_EQ(table.count(key), 1u) << language.code << " lacks " << key;
        const std::string& own = table.at(key);
        EXPECT_FALSE(own.empty()) << language.code << " " << key;
        if (language.index != 0) {
            EXPECT_EQ(own == text, language.sameAsEnglish.count(key) == 1)
                << language.code << " " << key << ": " << own;
        }
    }
}

// The texts draw with the language's own faces: not one character falls through to another
// font (a Chinese form in a Japanese text, a missing-glyph box).
TEST_P(LanguageTables, EveryTextDrawsInTheLanguagesFont) {
    const Language& language = GetParam();
    auto& data = qb::Localizer::Data();
    for (const auto& [key, text] :
         data.localize.at(static_cast<std::size_t>(language.index)).GetTable()) {
        const auto lacking =
            fonts_->NotInFamily(data.Localize(key, language.index), data.GetFont(language.index));
        EXPECT_TRUE(lacking.empty())
            << language.code << " " << key << ": " << text << ": " << CodePoints(lacking);
    }
}

TEST_P(LanguageTables, EveryStageCaptionIsWrittenInTheLanguageAndDrawsInItsFont) {
    const Language& language = GetParam();
    std::ifstream file(QB_SOURCE_DIR "/assets/data/StageModels.json");
    const nlohmann::json stages = nlohmann::json::parse(file).at("stages");
    ASSERT_FALSE(stages.empty());
    // Captions of the Latin and Cyrillic languages draw in the default family.
    const std::string family =
        std::string(language.family).rfind("NotoSansCJK", 0) == 0 ? language.family : "";
    for (const auto& stage : stages)
        for (const char* field : {"telopBefore", "telopAfter"}) {
            const std::string key = field + std::string(language.captionSuffix);
            const std::string text = stage.value(key, "");
            const int id = stage.value("Id", 0);
            EXPECT_FALSE(text.empty()) << "stage " << id << " " << key;
            if (language.index != 0) {
                EXPECT_NE(text, stage.value(field, "")) << "stage " << id << " " << key;
            }
            const auto lacking = fonts_->NotInFamily(text, family);
            EXPECT_TRUE(lacking.empty())
                << "stage " << id << " " << key << ": " << text << ": " << CodePoints(lacking);
        }
}

// Bold CJK text is drawn from the bold design, never by emboldening the regular outlines
// (which smears dense characters), and regular text from the regular one.
TEST_P(LanguageTables, TheLanguagesFontDrawsBothWeightsFromTheirOwnDesigns) {
    const Language& language = GetParam();
    for (bool bold : {false, true}) {
        EXPECT_TRUE(fonts_->DrawsAtRealWeight(language.family, bold))
            << language.family << (bold ? " bold" : " regular");
        // Every run, Latin and CJK alike, comes from a face of the asked weight (an emboldened
        // regular face keeps its regular style name).
        for (const auto& run : fonts_->Runs("Lv.3 第三天 日目", 46, bold, 0, language.family)) {
            const std::string style = TTF_FontFaceStyleName(run.font);
            EXPECT_EQ(style == "Bold", bold) << language.code << " " << run.text << ": " << style;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTables, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

// The debug key walks indices 0 to 8: the Chinese and Japanese tables are inside the walk.
TEST(LanguageIndices, TheDebugKeyReachesTheChineseAndJapaneseTables) {
    engine::Engine engine(engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
    qb::Localizer::SetDeviceLanguage("en");
    std::set<int> seen;
    for (int press = 0; press < qb::Localizer::kindNum; ++press) {
        qb::Localizer::CycleLangKind();
        seen.insert(qb::Localizer::LangKind());
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(qb::Localizer::kindNum));
    EXPECT_EQ(seen.count(qb::Localizer::kChineseIndex), 1u);
    EXPECT_EQ(seen.count(qb::Localizer::kJapaneseIndex), 1u);
    EXPECT_EQ(qb::Localizer::LangKind(), 0) << "nine presses come back to the default table";
    EXPECT_EQ(qb::Localizer::Data().langName.at(qb::Localizer::kChineseIndex), "中文");
    EXPECT_EQ(qb::Localizer::Data().langName.at(qb::Localizer::kJapaneseIndex), "日本語");
}

}  // namespace
