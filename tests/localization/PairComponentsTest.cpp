/*
 * Checks the components that choose between a fixed English and a fixed Chinese form, and their
 * fonts and pictures, from the device language. The fixture creates an engine and sets the
 * language; the test then builds three objects by hand, runs a single step and compares what the
 * components wrote into the text and image fields. The cases cover both forms, a language with
 * neither form, and Japanese, which has a picture of its own but no text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"
#include "localization/TelopLocalization.h"
#include "localization/TextFontLocalizer.h"
#include "localization/TextLocalizer.h"

namespace {

// One device language and the values the fields must hold after the step. An empty font stands for
// a text whose font field is empty.
struct PairCase {
    const char* lang;
    const char* text;   // the TextLocalizer's text
    const char* telop;  // the caption's first picture
    const char* after;  // its second picture
    const char* font;   // the font both text components switch to
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.lang;
}

class PairComponents : public ::testing::TestWithParam<PairCase> {
protected:
    // The language is set before the test body adds a component, so it is already in place when
    // the step runs them.
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        qb::Localizer::SetDeviceLanguage(GetParam().lang);
    }
    void TearDown() override { engine_.reset(); }
    std::unique_ptr<engine::Engine> engine_;
};

// The text and image fields are compared after one step, so the components must have made their
// choice by the end of the first frame.
TEST_P(PairComponents, TheDeviceLanguagePicksTheForm) {
    engine::GameObject* label = engine_->CreateObject("label");
    auto* text = label->AddComponent<engine::Text>();
    auto* pair = label->AddComponent<qb::TextLocalizer>();
    // There are just two forms, so Spanish and Japanese both expect the English "Hint".
    pair->TextEN = "Hint";
    pair->TextCN = "提示";
    engine::GameObject* caption = engine_->CreateObject("caption");
    auto* telop = caption->AddComponent<engine::Image>();
    // The English picture is authored on the image itself. A language without its own picture is
    // therefore expected to leave this value alone.
    telop->sprite = "telop/en";
    auto* afterObject = engine_->CreateObject("after");
    auto* after = afterObject->AddComponent<engine::Image>();
    after->sprite = "telop/en_after";
    engine::GameObject* dayLabel = engine_->CreateObject("dayLabel");
    auto* day = dayLabel->AddComponent<engine::Text>();
    // This label has no TextLocalizer, so its font can change only through TextFontLocalizer. It
    // shows that the font switch works without a text pair beside it.
    dayLabel->AddComponent<qb::TextFontLocalizer>();
    auto* localization = caption->AddComponent<qb::TelopLocalization>();
    localization->_telop = telop;
    localization->_telopAfter = after;
    // Japanese replaces the first picture only; no second one is set for it, so its case keeps
    // "telop/en_after". Chinese has both and replaces both.
    localization->_jpSprite = "telop/jp";
    localization->_chinaSprite = "telop/cn";
    localization->_chinaSpriteAfter = "telop/cn_after";
    engine_->Step(1.0f / 60.0f);
    EXPECT_EQ(text->text, GetParam().text);
    EXPECT_EQ(telop->sprite, GetParam().telop);
    EXPECT_EQ(after->sprite, GetParam().after);
    EXPECT_EQ(text->font, GetParam().font);
    EXPECT_EQ(day->font, GetParam().font);
}

// Only the Chinese case expects a font name. Japanese gets "telop/jp" but stays with the English
// text and the empty font.
INSTANTIATE_TEST_SUITE_P(Languages, PairComponents,
                         ::testing::Values(PairCase{"en", "Hint", "telop/en", "telop/en_after", ""},
                                           PairCase{"es", "Hint", "telop/en", "telop/en_after", ""},
                                           PairCase{"ja", "Hint", "telop/jp", "telop/en_after", ""},
                                           PairCase{"zh", "提示", "telop/cn", "telop/cn_after",
                                                    "NotoSansCJK-SC"}),
                         [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
