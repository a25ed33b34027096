#include "localization/Localizer.h"

#include <cctype>

#include "engine/Log.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/LocalizerData.h"

namespace qb {
namespace {

std::string& DeviceLanguage() {
    static std::string code = "en";
    return code;
}

}  // namespace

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
    return 0;
}

bool Localizer::IsDeviceChinese() {
    return DeviceLanguage().rfind("zh", 0) == 0;
}

bool Localizer::IsDeviceJapanese() {
    return DeviceLanguage().rfind("ja", 0) == 0;
}

void Localizer::SetDeviceLanguage(std::string code) {
    DeviceLanguage() = std::move(code);
    valueLangKind = kNotChosen;
}

int Localizer::LangKind() {
    if (valueLangKind == kNotChosen)
        valueLangKind = LangKindOf(DeviceLanguage());
    return valueLangKind;
}

void Localizer::SetLangKind(int index) {
    valueLangKind = index;
}

void Localizer::CycleLangKind() {
    SetLangKind((LangKind() + 1) % kindNum);
    engine::Log::Info("Localizer.LangKind " + std::to_string(LangKind()));
}

LocalizeDataAsset& Localizer::Data() {
    // The tables live in the scene's holder; a holder of a new game (or none) means reloading.
    static const LocalizerData* holder = nullptr;
    if (!data || reImport || LocalizerData::Instance() != holder || !holder) {
        engine::Log::Info("翻訳初期化");
        LocalizerData& current = LocalizerData::GetOrCreate();
        holder = &current;
        data = &current.Data();
        reImport = false;
    }
    return *data;
}

}  // namespace qb
