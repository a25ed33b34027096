#pragma once

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace qb {

class KeyTextLocalizer;

// How a screen puts its labels under localisation, so every builder does it the same way.
class LocalizedLabel {
public:
    // The text of `key` in the current language, following the index (the debug key too).
    static KeyTextLocalizer* Keyed(engine::Text& text, const std::string& key);
    // Sets a label that is redrawn with new figures to `key` with `parameters` in its {0},
    // {1}, … places, keyed from the first call on; nothing for no text.
    static void Rekey(engine::Text* text, const std::string& key,
                      std::vector<std::string> parameters);
    // A label that is also one of the fixed English/Chinese pairs: the pair's Chinese form on
    // a Chinese device (whose keyed texts would be English), else the keyed text of `key`.
    static void KeyedOrChinese(engine::Text& text, const std::string& key, const std::string& en,
                               const std::string& cn);
    // A fixed text with no key: the Chinese form on a Chinese device, else the English.
    static void Pair(engine::Text& text, const std::string& en, const std::string& cn);
    // A text the code fills in (the level label): only its font follows a Chinese device.
    static void ChineseFont(engine::Text& text);
};

}  // namespace qb
