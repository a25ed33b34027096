/*
 * Holds the house ad wording in a fixed table and picks a row by language. The chosen language is
 * kept as given in the run context and reduced to a bare code at lookup, so a full locale works as
 * well. The rows are constants, so a returned reference stays valid after the language changes.
 */
#include "platform/HouseAdTexts.h"

#include <string_view>

#include "engine/RunContext.h"
#include "platform/DeviceLocale.h"

namespace platform {
namespace {

// English must stay first, because For falls back to row 0. Language codes must be lower-case
// letters, the form LanguageOf produces, or the row is never matched.
const HouseAdTexts kTexts[] = {
    {"en", "Ad", 60, "Advertisement", "Merge Town", "Merge, build and grow a town of your own!",
     "Build a town of your own!", "Play", "", "Reward in {0} s", "Closes in {0} s"},
    {"es", "Anuncio", 104, "Publicidad", "Merge Town",
     "¡Combina, construye y haz crecer tu propio pueblo!", "¡Construye tu propio pueblo!", "Jugar",
     "", "Recompensa en {0} s", "Se cierra en {0} s"},
    {"ru", "Реклама", 104, "Реклама", "Merge Town", "Объединяй, строй и расширяй свой город!",
     "Построй свой город!", "Играть", "", "Награда через {0} с", "Закроется через {0} с"},
    {"de", "Anzeige", 104, "Werbung", "Merge Town", "Kombiniere, baue und erweitere deine Stadt!",
     "Bau dir deine eigene Stadt!", "Spielen", "", "Belohnung in {0} s", "Schließt in {0} s"},
    {"fr", "Pub", 64, "Publicité", "Merge Town", "Fusionne, construis et agrandis ta ville !",
     "Construis ta propre ville !", "Jouer", "", "Récompense dans {0} s", "Fermeture dans {0} s"},
    {"zh", "广告", 64, "广告", "合成小镇", "合成、建造，打造属于你的小镇！", "打造你的小镇！",
     "去玩", "NotoSansCJK-SC", "{0} 秒后获得奖励", "{0} 秒后关闭"},
    {"ja", "広告", 64, "広告", "マージタウン", "合成して、建てて、自分だけの町を育てよう！",
     "自分だけの町をつくろう！", "遊ぶ", "NotoSansCJK-JP", "あと {0} 秒で報酬",
     "あと {0} 秒で閉じます"},
};

// The run's choice; English applies until SetLanguage is called.
struct Chosen {
    std::string language = "en";
};

}  // namespace

// "Reward in {0} s" with 5 gives "Reward in 5 s". Only the first placeholder is replaced, a
// pattern without one comes back unchanged, and null gives an empty text.
std::string HouseAdTexts::Countdown(const char* pattern, int seconds) {
    std::string text = pattern ? pattern : "";
    constexpr std::string_view kSeconds = "{0}";
    if (const auto at = text.find(kSeconds); at != std::string::npos)
        text.replace(at, kSeconds.size(), std::to_string(seconds));
    return text;
}

const HouseAdTexts& HouseAdTexts::For(const std::string& language) {
    // "zh_CN" finds the "zh" row; "pt-BR" becomes "pt", which has no row, and gets English.
    const std::string code = DeviceLocale::LanguageOf(language);
    for (const HouseAdTexts& texts : kTexts)
        if (code == texts.language)
            return texts;
    return kTexts[0];
}

void HouseAdTexts::SetLanguage(std::string language) {
    engine::RunContext::Current().Get<Chosen>().language = std::move(language);
}

const HouseAdTexts& HouseAdTexts::Current() {
    return For(engine::RunContext::Current().Get<Chosen>().language);
}

}  // namespace platform
