/*
 * Keeps one language index and one pointer to the text tables per run, both in a State taken from
 * the current RunContext. The index is derived from the device code on first request and then kept
 * until it is set or the device language changes. The tables belong to the LocalizerData holder,
 * and Data() looks them up again when that holder changes or reImport is raised.
 */
#include "localization/Localizer.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/LocalizerData.h"

namespace qb {

struct Localizer::State {
    std::string deviceLanguage = "en";
    int valueLangKind = kNotChosen;
    LocalizeDataAsset* data = nullptr;
    bool reImport = false;
    const LocalizerData* holder = nullptr;
};

Localizer::State& Localizer::Run() {
    return engine::RunContext::Current().Get<State>();
}

bool& Localizer::reImport() {
    return Run().reImport;
}

// Only the leading letters count, in lower case: "fr_FR" stops at the underscore, reads "fr" and
// gives 10. The whole run must match, so "fra" gives 0, as does an empty code.
int Localizer::LangKindOf(const std::string& code) {
    std::string language;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "fr")
        return 10;
    if (language == "de")
        return 9;
    if (language == "ru")
        return 5;
    if (language == "es")
        return 2;
    // Chinese and Japanese have tables of their own in two of the spare indices, both inside
    // the debug key's cycle.
    if (language == "zh")
        return kChineseIndex;
    if (language == "ja")
        return kJapaneseIndex;
    return 0;
}

bool Localizer::IsDeviceChinese() {
    return Run().deviceLanguage.rfind("zh", 0) == 0;
}

bool Localizer::IsDeviceJapanese() {
    return Run().deviceLanguage.rfind("ja", 0) == 0;
}

void Localizer::SetDeviceLanguage(std::string code) {
    Run().deviceLanguage = std::move(code);
    Run().valueLangKind = kNotChosen;
}

int Localizer::LangKind() {
    if (Run().valueLangKind == kNotChosen)
        Run().valueLangKind = LangKindOf(Run().deviceLanguage);
    return Run().valueLangKind;
}

void Localizer::SetLangKind(int index) {
    Run().valueLangKind = index;
}

// Indices past the cycle fold back into it: 8 goes to 0, and French at 10 goes to (10 + 1) % 9 =
// 2, so cycling does not return to 10.
void Localizer::CycleLangKind() {
    SetLangKind((LangKind() + 1) % kindNum);
    engine::Log::Info("Localizer.LangKind " + std::to_string(LangKind()));
}

LocalizeDataAsset& Localizer::Data() {
    // The tables live in the scene's holder; a holder of a new game (or none) means reloading.
    State& run = Run();
    if (!run.data || run.reImport || LocalizerData::Instance() != run.holder || !run.holder) {
        engine::Log::Info("翻訳初期化");
        LocalizerData& current = LocalizerData::GetOrCreate();
        run.holder = &current;
        run.data = &current.Data();
        // Cleared last, because a holder made by GetOrCreate raises this flag when it awakes.
        run.reImport = false;
    }
    return *run.data;
}

}  // namespace qb
