/*
 * Checks how a key and a language index become the text on screen, including the font and sizing
 * that come with a language. Most tests read the authored tables, loaded with an engine, through
 * the static localizer; a few fill a small asset by hand to reach import rules and escapes. The
 * choice of index from a device code and the fixed text pairs are tested without an engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/LocalizationText.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "localization/LocalizerData.h"

namespace {

// A headless engine over the authored assets, with the language index chosen afresh.
class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        qb::Localizer::SetDeviceLanguage("en");
    }
    void TearDown() override { engine_.reset(); }
    engine::Text* MakeText(const char* name) {
        engine::GameObject* object = engine_->CreateObject(name);
        return object->AddComponent<engine::Text>();
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST(LocalizerLangKind, TheDeviceLanguageChoosesTheIndex) {
    struct Case {
        const char* code;
        int index;
    };
    // The two-letter code must stand alone or be followed by a separator: "es-MX" gives 2, while
    // "jav" gives 0 although it begins with "ja". The region or script after it does not matter,
    // so "zh_TW" and "zh-Hans" share index 3. Empty and too short codes give 0.
    for (const Case& c :
         {Case{"fr", 10}, Case{"fr_CA.UTF-8", 10}, Case{"de", 9}, Case{"ru_RU", 5}, Case{"es", 2},
          Case{"es-MX", 2}, Case{"en", 0}, Case{"ja", 4}, Case{"ja_JP.UTF-8", 4}, Case{"zh", 3},
          Case{"zh-Hans", 3}, Case{"zh_TW", 3}, Case{"", 0}, Case{"e", 0}, Case{"jav", 0}})
        EXPECT_EQ(qb::Localizer::LangKindOf(c.code), c.index) << c.code;
}

TEST_F(Localization, SpanishUsesTableTwoAndFontTwo) {
    qb::Localizer::SetDeviceLanguage("es_ES.UTF-8");
    EXPECT_EQ(qb::Localizer::LangKind(), 2);
    auto& data = qb::Localizer::Data();
    EXPECT_EQ(data.Localize("start"), "Empezar");
    EXPECT_EQ(data.GetFont(), data.fonts.at(2));
    EXPECT_NE(data.GetFont(), data.GetFont(0));
    engine::Text* text = MakeText("label");
    // A known starting value, so that the change to 24 below can only come from Localize.
    text->minSize = 30.0f;
    data.Localize(*text, "hint");
    EXPECT_EQ(text->text, "Pista");
    // Writing into a text component at index 2 also sets the table's font and turns on automatic
    // sizing; the string overload used above returns the text alone.
    EXPECT_EQ(text->font, data.fonts.at(2));
    EXPECT_TRUE(text->autoSize);
    EXPECT_EQ(text->minSize, 24.0f);
}

TEST_F(Localization, TheDefaultTableLeavesTheTextAsAuthored) {
    engine::Text* text = MakeText("label");
    // The same starting value as in the Spanish test, here expected to survive, because index 0
    // changes nothing but the string.
    text->minSize = 30.0f;
    qb::Localizer::Data().Localize(*text, "hint");
    EXPECT_EQ(text->text, "Hint");
    EXPECT_TRUE(text->font.empty());
    EXPECT_FALSE(text->autoSize);
    EXPECT_EQ(text->minSize, 30.0f);
}

TEST_F(Localization, BackslashNBecomesALineBreak) {
    // The tables store a line break as two characters, a backslash and an n. Looking a key up must
    // turn each pair into one newline and leave none behind.
    const std::string text = qb::Localizer::Data().Localize("merge_game_city_message", 0);
    EXPECT_NE(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(text.find("\\n"), std::string::npos) << text;
    qb::LocalizeDataAsset asset;
    asset.ResetData(1);
    // The doubled backslashes are C++ escapes, so the asset receives the two-character form. The
    // neighbouring pairs check that an empty line survives.
    asset.AddData("k", "a\\nb\\n\\nc", 0);
    EXPECT_EQ(asset.Localize("k", 0), "a\nb\n\nc");
}

TEST_F(Localization, AMissingKeyShowsNoData) {
    EXPECT_EQ(qb::Localizer::Data().Localize("no_such_key"), "NoData:no_such_key");
    // Index 42 is past the last table, and the answer is the same marker as for an unknown key.
    EXPECT_EQ(qb::Localizer::Data().Localize("start", 42), "NoData:start");
    EXPECT_FALSE(qb::Localizer::Data().IsLocalize("no_such_key"));
    EXPECT_TRUE(qb::Localizer::Data().IsLocalize("start"));
}

TEST_F(Localization, KeyedTextsFollowTheIndexWithinAFrameAndFillParameters) {
    engine::Text* text = MakeText("label");
    auto* keyed = text->Object().AddComponent<qb::KeyTextLocalizer>();
    keyed->SetKey("next");
    EXPECT_EQ(text->text, "Next");
    qb::Localizer::SetLangKind(10);
    // The component notices the new index during a step; nobody calls SetKey again for it.
    engine_->Step(1.0f / 60.0f);
    EXPECT_EQ(text->text, "Suivant");
    EXPECT_EQ(keyed->Lang(), 10);
    // Set before SetKey, which fills the parameters in as it writes the text; the check follows
    // without a step.
    keyed->parameters = {"12"};
    keyed->SetKey("level");
    EXPECT_EQ(text->text, "Niv.12");
}

TEST_F(Localization, ImportRefusesDuplicatesAndTablesOutOfRange) {
    qb::LocalizeDataAsset asset;
    asset.ResetData(2);
    asset.AddData("k", "first", 1);
    asset.AddData("k", "second", 1);
    // ResetData(2) made tables 0 and 1, so index 2 is out of range and the entry is dropped.
    asset.AddData("k", "elsewhere", 2);
    // The second entry with the same key neither adds a row nor replaces the first text.
    EXPECT_EQ(asset.localize[1].GetList().size(), 1u);
    EXPECT_EQ(asset.Localize("k", 1), "first");
    asset.AddData({{"a", "1"}, {"b", "2"}}, 0);
    EXPECT_EQ(asset.Localize("b", 0), "2");
}

TEST_F(Localization, TheAuthoredTablesCoverEveryIndexAndEveryKey) {
    auto& data = qb::Localizer::Data();
    ASSERT_EQ(data.localize.size(), 11u);
    // Fonts are looked up by the same index as tables, so both lists need the same length.
    ASSERT_EQ(data.fonts.size(), 11u);
    const auto english = data.localize[0].GetTable();
    for (std::size_t i = 0; i < data.localize.size(); ++i) {
        const auto table = data.localize[i].GetTable();
        for (const auto& [key, value] : english)
            EXPECT_EQ(table.count(key), 1u) << "table " << i << " lacks " << key;
        // The other indices, 1, 6, 7 and 8, hold plain copies of the English table. A table that
        // gets its own translation has to be added here, or the comparison below fails.
        const bool full = i == 0 || i == 2 || i == 3 || i == 4 || i == 5 || i == 9 || i == 10;
        if (!full) {
            EXPECT_EQ(table, english) << "table " << i << " should copy English";
        } else if (i != 0) {
            // One key stands in for the whole table as a sign that it is not a copy of the
            // English.
            EXPECT_NE(table.at("loading"), english.at("loading")) << "table " << i;
        }
    }
}

TEST(LocalizationText, TheFixedPairs) {
    using namespace qb::LocalizationText;
    // The number is placed inside the phrase, so its position differs between the languages.
    EXPECT_EQ(DAY::EN(12), "Day 12");
    EXPECT_EQ(DAY::CN(12), "第12天");
    EXPECT_EQ(LOADING::CN(), "读取中");
    EXPECT_EQ(HINT::EN(), "Hint");
    EXPECT_EQ(GET::CN(), "获得");
}

}  // namespace
