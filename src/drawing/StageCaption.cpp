/*
 * Chooses the caption language from the device locale or the language index and writes the
 * matching text and font to the Text on the same object. StageCaption compares the current
 * language with the one last shown on every update, so it rewrites the text after a change and
 * otherwise leaves it alone. Nothing is written until SetTexts has supplied a caption.
 */
#include "drawing/StageCaption.h"

#include "drawing/GlobalConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"
#include "localization/TextFontLocalizer.h"

namespace qb {

const char* CaptionSuffix(CaptionLanguage language) {
    switch (language) {
        case CaptionLanguage::English:
            return "";
        case CaptionLanguage::Spanish:
            return "ES";
        case CaptionLanguage::Russian:
            return "RU";
        case CaptionLanguage::German:
            return "DE";
        case CaptionLanguage::French:
            return "FR";
        case CaptionLanguage::Chinese:
            return "CN";
        case CaptionLanguage::Japanese:
            return "JP";
    }
    // Reached just for a value outside the enum; it falls back to English. Leaving out a default
    // case lets compilers warn when a new language is not handled.
    return "";
}

const char* CaptionLanguageCode(CaptionLanguage language) {
    switch (language) {
        case CaptionLanguage::English:
            return "en";
        case CaptionLanguage::Spanish:
            return "es";
        case CaptionLanguage::Russian:
            return "ru";
        case CaptionLanguage::German:
            return "de";
        case CaptionLanguage::French:
            return "fr";
        case CaptionLanguage::Chinese:
            return "zh";
        case CaptionLanguage::Japanese:
            return "ja";
    }
    return "en";
}

const std::string& CaptionTexts::In(CaptionLanguage language) const {
    // An empty string counts as missing, so an empty German text gives the English one, which may
    // be empty too. The reference points into this object and must not outlive it.
    const std::string& own = (*this)[language];
    return own.empty() ? (*this)[CaptionLanguage::English] : own;
}

std::string CaptionFont(CaptionLanguage language) {
    // Han characters differ between Chinese and Japanese: each reads in its own face.
    switch (language) {
        case CaptionLanguage::Chinese:
            return TextFontLocalizer::kDefaultFontCN;
        case CaptionLanguage::Japanese:
            return TextFontLocalizer::kFontJP;
        default:
            // An empty name selects the default family.
            return {};
    }
}

CaptionLanguage CaptionLanguageOfIndex(int langKind) {
    // These numbers belong to the keyed-text index and are unrelated to the order of
    // CaptionLanguage, so a cast between the two would pick wrong languages.
    switch (langKind) {
        case 2:
            return CaptionLanguage::Spanish;
        case 5:
            return CaptionLanguage::Russian;
        case 9:
            return CaptionLanguage::German;
        case 10:
            return CaptionLanguage::French;
        case Localizer::kChineseIndex:
            return CaptionLanguage::Chinese;
        case Localizer::kJapaneseIndex:
            return CaptionLanguage::Japanese;
        default:
            return CaptionLanguage::English;
    }
}

CaptionLanguage CurrentCaptionLanguage() {
    // The locale checks come first and win over the index: a Chinese device reads Chinese even
    // when LangKind() is 2.
    if (GlobalConfig::IsLocaleCN())
        return CaptionLanguage::Chinese;
    if (GlobalConfig::IsLocaleJP())
        return CaptionLanguage::Japanese;
    return CaptionLanguageOfIndex(Localizer::LangKind());
}

void StageCaption::SetTexts(CaptionTexts texts) {
    texts_ = std::move(texts);
    hasTexts_ = true;
    // Forced, because new texts must appear even when the language is the same. shown_ starts as
    // English, so without this an English device would never get its first caption.
    Refresh(true);
}

void StageCaption::OnEnable() {
    Refresh(false);
}

void StageCaption::Update() {
    Refresh(false);
}

void StageCaption::Refresh(bool always) {
    if (!hasTexts_)
        return;  // enabled before its caption was given: the text stays as made
    const CaptionLanguage language = CurrentCaptionLanguage();
    if (!always && language == shown_)
        return;
    shown_ = language;
    if (auto* text = Object().GetComponent<engine::Text>()) {
        text->text = texts_.In(language);
        // Set together with the text, so going from Japanese to English also returns to the
        // default family.
        text->font = CaptionFont(language);
    }
}

}  // namespace qb
