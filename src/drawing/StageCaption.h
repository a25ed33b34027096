#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace qb {

// The languages every stage caption is written in.
enum class CaptionLanguage { English, Spanish, Russian, German, French, Chinese, Japanese };
inline constexpr std::size_t kCaptionLanguageCount = 7;

// The field suffix of a language in assets/data/StageModels.json ("" for English, then "ES",
// "RU", "DE", "FR", "CN", "JP": telopBeforeDE, telopAfterDE, …).
const char* CaptionSuffix(CaptionLanguage language);
// A short name for logs and tests: "en", "es", "ru", "de", "fr", "zh", "ja".
const char* CaptionLanguageCode(CaptionLanguage language);

// One stage caption in every language. A language without its own text reads the English.
struct CaptionTexts {
    std::array<std::string, kCaptionLanguageCount> text;

    std::string& operator[](CaptionLanguage language) {
        return text[static_cast<std::size_t>(language)];
    }
    const std::string& operator[](CaptionLanguage language) const {
        return text[static_cast<std::size_t>(language)];
    }
    // The text shown in `language`: its own, else the English.
    const std::string& In(CaptionLanguage language) const;
};

// The language this device reads captions in. Chinese and Japanese devices read their own, by
// the device language as for the fixed English/Chinese pairs; any other device reads the
// language of the keyed-text index (2 Spanish, 3 Chinese, 4 Japanese, 5 Russian, 9 German,
// 10 French) and English for every other index.
CaptionLanguage CurrentCaptionLanguage();
// The font family a caption in `language` is drawn in (empty: the default family).
std::string CaptionFont(CaptionLanguage language);
CaptionLanguage CaptionLanguageOfIndex(int langKind);

// One caption of a stage on the text of its object, in the device's caption language. While it
// is shown it follows a change of the language index (the debug key) within a frame, as the
// keyed texts do.
class StageCaption : public engine::Component {
public:
    // The box above the picture a caption is drawn in (reference pixels), in bold, from
    // kFontSize down to kMinFontSize until it fits.
    static constexpr float kBoxWidth = 960.0f;
    static constexpr float kBoxHeight = 130.0f;
    static constexpr float kFontSize = 46.0f;
    static constexpr float kMinFontSize = 30.0f;
    static constexpr bool kBold = true;

    // Takes the caption and shows it in the current language.
    void SetTexts(CaptionTexts texts);
    const CaptionTexts& Texts() const { return texts_; }
    // The language of the text on show.
    CaptionLanguage Shown() const { return shown_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh(bool always);

    CaptionTexts texts_;
    CaptionLanguage shown_ = CaptionLanguage::English;
    bool hasTexts_ = false;
};

}  // namespace qb
