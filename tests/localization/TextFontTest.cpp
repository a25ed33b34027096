/*
 * Checks that the game's texts can be drawn with the installed fonts: family names lead to real
 * font files, translations and stage captions have a glyph for each character, and captions fit
 * their box. The fixture supplies a font set, fonts_, whose Missing lists the characters no face
 * can draw and whose Runs splits a text by the face that draws it. The tables come from the
 * Localizer and the captions from the stage JSON. Failures print the code points, as a missing
 * glyph is hard to recognise in the text itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "InstalledFontsFixture.h"
#include "drawing/StageCaption.h"
#include "engine/Engine.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/sdl/TextRenderer.h"
#include "localization/LocalizationText.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "localization/TextFontLocalizer.h"

namespace {

using localizationtest::CodePoints;

// The renderer's font families over the installed fonts, and the authored tables.
class TextFonts : public localizationtest::InstalledFontsFixture<::testing::Test> {
protected:
    // A fatal assertion in the base set-up only leaves that function, so its failure is checked
    // here before fonts_ is touched.
    void SetUp() override {
        InstalledFontsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The tests below count on characters being taken from another face when a family lacks
        // them, so set-up fails early without a fallback.
        ASSERT_TRUE(fonts_->HasFallback());
    }
};

TEST_F(TextFonts, EveryIndexNamesAnInstalledFamily) {
    const auto& data = qb::Localizer::Data();
    // One family for each language index, matching the 11 text tables; a shorter list would leave
    // an index without a font.
    ASSERT_EQ(data.fonts.size(), 11u);
    for (const std::string& family : data.fonts) {
        EXPECT_TRUE(engine::FontSet::IsKnownFamily(family)) << family;
        // Regular and bold are separate files, so a family can have one and lack the other.
        for (bool bold : {false, true}) {
            const auto file = fonts_->FaceFile(family, bold);
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << family << " -> " << file;
        }
    }
    // Pins the exact files behind the Chinese and Japanese families, once in regular and once in
    // bold. A fallback file would pass the loop above but not this.
    EXPECT_EQ(fonts_->FaceFile(qb::TextFontLocalizer::kDefaultFontCN, false).filename(),
              "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(fonts_->FaceFile(qb::TextFontLocalizer::kFontJP, true).filename(),
              "NotoSansCJK-Bold.ttc");
}

// Every text of every table draws in its index's font without a missing-glyph box, and so do
// both forms of the fixed pairs in the fonts they switch to.
TEST_F(TextFonts, NoTextMissesAGlyph) {
    auto& data = qb::Localizer::Data();
    // Goes through the keys of each table and checks the text Localize returns for that index, in
    // the font GetFont gives for the same index.
    for (int index = 0; index < static_cast<int>(data.localize.size()); ++index)
        for (const auto& [key, value] : data.localize[static_cast<std::size_t>(index)].GetTable())
            EXPECT_TRUE(fonts_->Missing(data.Localize(key, index), data.GetFont(index)).empty())
                << "table " << index << " key " << key << ": "
                << CodePoints(fonts_->Missing(value, data.GetFont(index)));
    using namespace qb::LocalizationText;
    // The pairs come from code and not from the tables, so the loop above does not reach them. DAY
    // takes a number, and 12 puts digits into both of its forms.
    const std::pair<std::string, std::string> pairs[] = {
        {DAY::EN(12), DAY::CN(12)},
        {SKIN_PEN::EN(), SKIN_PEN::CN()},
        {ALBUM::EN(), ALBUM::CN()},
        {LOADING::EN(), LOADING::CN()},
        {FOLLOW_US::EN(), FOLLOW_US::CN()},
        {OUR_OTHER_GAMES::EN(), OUR_OTHER_GAMES::CN()},
        {PLAY_FOR_FREE::EN(), PLAY_FOR_FREE::CN()},
        {PRIVACY_POLICY::EN(), PRIVACY_POLICY::CN()},
        {PLAY::EN(), PLAY::CN()},
        {QUILLBROOK::EN(), QUILLBROOK::CN()},
        {HINT::EN(), HINT::CN()},
        {GIFT::EN(), GIFT::CN()},
        {NEW_PEN::EN(), NEW_PEN::CN()},
        {GET::EN(), GET::CN()}};
    // The English forms are checked in the default family, the Chinese ones in the family that
    // TextFontLocalizer switches to.
    for (const auto& [en, cn] : pairs) {
        EXPECT_TRUE(fonts_->Missing(en).empty()) << en;
        EXPECT_TRUE(fonts_->Missing(cn, qb::TextFontLocalizer::kDefaultFontCN).empty()) << cn;
    }
}

// Covers the split of a mixed text into runs, one for each stretch drawn by the same face, and
// what Missing reports when no face has a character.
TEST_F(TextFonts, CharactersAFamilyLacksDrawWithAFaceThatHasThem) {
    // Latin in the Latin family's face, the Chinese characters in WenQuanYi.
    const auto runs = fonts_->Runs("Pista \u63d0\u793a", 40, false, 0, "DejaVuSans-Latin");
    // Fatal, because the lines below index both runs. The space after "Pista" belongs to the first
    // run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Pista ");
    EXPECT_NE(runs[0].font, runs[1].font);
    EXPECT_TRUE(fonts_->Missing("Pista \u63d0\u793a", "DejaVuSans-Latin").empty());
    // In the Chinese family, digits and Latin come from WenQuanYi itself: one run.
    EXPECT_EQ(fonts_->Runs("\u7b2c12\u5929", 40, false, 0, "WenQuanYiMicroHei").size(), 1u);
    // A glyph no installed font has is reported, not hidden.
    EXPECT_EQ(fonts_->Missing("a\U0001FAE8b"), std::vector<char32_t>{U'\U0001FAE8'});
    // A line break has no glyph of its own and must not be counted as a missing one.
    EXPECT_TRUE(fonts_->Missing("line\nbreak").empty());
}

// Every caption field of the stages and the family it is drawn in: Chinese and Japanese captions
// draw in their own CJK faces, every other language in the default family.
struct CaptionField {
    // Field name in the stage JSON; the English fields carry no language ending.
    const char* key;
    // Family name as the font set takes it; empty means the default family.
    const char* family;
};
// Seven languages with a caption before and after solving make 14 rows. The total in the fitting
// test uses that number, so a new language has to be added there too.
constexpr CaptionField kCaptionFields[] = {{"telopBefore", ""},
                                           {"telopAfter", ""},
                                           {"telopBeforeES", ""},
                                           {"telopAfterES", ""},
                                           {"telopBeforeRU", ""},
                                           {"telopAfterRU", ""},
                                           {"telopBeforeDE", ""},
                                           {"telopAfterDE", ""},
                                           {"telopBeforeFR", ""},
                                           {"telopAfterFR", ""},
                                           {"telopBeforeJP", qb::TextFontLocalizer::kFontJP},
                                           {"telopAfterJP", qb::TextFontLocalizer::kFontJP},
                                           {"telopBeforeCN", qb::TextFontLocalizer::kDefaultFontCN},
                                           {"telopAfterCN", qb::TextFontLocalizer::kDefaultFontCN}};

// Reads and parses the file on each call and returns only its "stages" array. A missing or broken
// file makes the parse throw, which fails the calling test.
nlohmann::json Stages() {
    std::ifstream file(QB_SOURCE_DIR "/assets/data/StageModels.json");
    return nlohmann::json::parse(file).at("stages");
}

TEST_F(TextFonts, EveryStageCaptionDrawsInItsLanguage) {
    const nlohmann::json stages = Stages();
    // Without a fixed count, an empty list would skip the loops and pass.
    ASSERT_EQ(stages.size(), 200u);
    for (const auto& stage : stages) {
        for (const CaptionField& field : kCaptionFields) {
            // An absent field reads as an empty string, so it fails the next check with its stage
            // and field name instead of throwing.
            const std::string text = stage.value(field.key, "");
            EXPECT_FALSE(text.empty()) << "stage " << stage.value("Id", 0) << " " << field.key;
            EXPECT_TRUE(fonts_->Missing(text, field.family).empty())
                << field.key << ": " << text << ": "
                << CodePoints(fonts_->Missing(text, field.family));
        }
    }
}

// The caption box above the picture holds every caption, wrapped, at a size no smaller than the
// caption's smallest: none runs out of its box.
TEST_F(TextFonts, EveryStageCaptionFitsItsBox) {
    // The first argument is null because this test only measures text and draws nothing.
    engine::TextRenderer text(nullptr, *fonts_);
    const engine::Vec2 box{qb::StageCaption::kBoxWidth, qb::StageCaption::kBoxHeight};
    const int largest = static_cast<int>(qb::StageCaption::kFontSize);
    const int smallest = static_cast<int>(qb::StageCaption::kMinFontSize);
    int fitted = 0;
    // The caption is first given a size by FitSize and then laid out again at that size, so the
    // check rests on the measured block and not on FitSize's own answer.
    for (const auto& stage : Stages()) {
        for (const CaptionField& field : kCaptionFields) {
            const std::string caption = stage.value(field.key, "");
            const int size = text.FitSize(caption, largest, smallest, qb::StageCaption::kBold, true,
                                          box, field.family);
            // Wraps at the box width, so a caption that is too long grows in height, and a single
            // word that is too wide shows up in the block's width.
            const auto& block =
                text.Layout(caption, size, qb::StageCaption::kBold, box.x, field.family);
            // Half a pixel of tolerance absorbs rounding in the measured sizes.
            const bool fits = block.size.x <= box.x + 0.5f && block.size.y <= box.y + 0.5f;
            EXPECT_TRUE(fits) << "stage " << stage.value("Id", 0) << " " << field.key << " at "
                              << size << " px takes " << block.size.x << " x " << block.size.y
                              << ": " << caption;
            // The bool adds 1 for a caption that fits and 0 for one that does not.
            fitted += fits;
        }
    }
    // 200 stages with 14 captions give 2800. The total also fails when the loops covered fewer
    // captions than expected.
    EXPECT_EQ(fitted, 200 * 14);
}

// An unknown name must behave like the empty one and like "DejaVuSans", the default family, so a
// wrong font name still gives readable text in a single run.
TEST_F(TextFonts, AnUnknownFamilyDrawsWithTheDefault) {
    EXPECT_FALSE(engine::FontSet::IsKnownFamily("NoSuchFont"));
    EXPECT_EQ(fonts_->FaceFile("NoSuchFont", false), fonts_->FaceFile("", false));
    EXPECT_EQ(fonts_->FaceFile("NoSuchFont", true), fonts_->FaceFile("DejaVuSans", true));
    EXPECT_EQ(fonts_->Runs("Hint", 40, false, 0, "NoSuchFont").size(), 1u);
}

}  // namespace
