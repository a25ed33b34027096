#pragma once

#include <climits>
#include <string>

namespace qb {

class LocalizeDataAsset;

// The current language index of the keyed texts and the asset that holds the tables. The index
// is chosen once per run from the device language (French 10, German 9, Russian 5,
// Spanish 2, Japanese 4, Chinese 3, anything else 0).
class Localizer {
public:
    static constexpr int kindNum = 9;  // indices the debug key cycles through
    static constexpr int kNotChosen = INT_MIN;
    static constexpr int kChineseIndex = 3;
    static constexpr int kJapaneseIndex = 4;
    // Set when the tables change: the next Data() looks them up again.
    static bool& reImport();

    static int LangKind();
    static void SetLangKind(int index);
    // The device language code ("es", "fr_FR", …) the index is chosen from; clears the choice.
    static void SetDeviceLanguage(std::string code);
    static int LangKindOf(const std::string& code);
    // For the fixed English/Chinese pairs: the device language itself, not the index.
    static bool IsDeviceChinese();
    static bool IsDeviceJapanese();
    static LocalizeDataAsset& Data();
    // The debug key: the next index, modulo kindNum.
    static void CycleLangKind();

private:
    struct State;
    // The run's choice and tables (engine::RunContext).
    static State& Run();
};

}  // namespace qb
