/*
 * Puts a Text under localisation by attaching components to its own object, which later write the
 * string or font. Keyed texts go through KeyTextLocalizer, while fixed pairs and font-only labels
 * leave the work to components that check the device language when they start.
 */
#include "localization/LocalizedLabel.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/Localizer.h"
#include "localization/TextFontLocalizer.h"
#include "localization/TextLocalizer.h"

namespace qb {

// Adds a component on every call, so a label that is set repeatedly belongs with Rekey, which
// looks for an existing one first.
KeyTextLocalizer* LocalizedLabel::Keyed(engine::Text& text, const std::string& key) {
    auto* keyed = text.Object().AddComponent<KeyTextLocalizer>();
    keyed->text = &text;
    keyed->SetKey(key);
    return keyed;
}

void LocalizedLabel::Rekey(engine::Text* text, const std::string& key,
                           std::vector<std::string> parameters) {
    if (!text)
        return;
    auto* keyed = text->Object().GetComponent<KeyTextLocalizer>();
    if (!keyed) {
        keyed = text->Object().AddComponent<KeyTextLocalizer>();
        keyed->text = text;
    }
    // The figures go in before the key and the redraw, so ChangeText works with the new ones.
    keyed->parameters = std::move(parameters);
    keyed->SetKey(key);
    keyed->ChangeText();
}

void LocalizedLabel::KeyedOrChinese(engine::Text& text, const std::string& key,
                                    const std::string& en, const std::string& cn) {
    if (Localizer::IsDeviceChinese())
        Pair(text, en, cn);
    else
        Keyed(text, key);
}

void LocalizedLabel::Pair(engine::Text& text, const std::string& en, const std::string& cn) {
    auto* pair = text.Object().AddComponent<TextLocalizer>();
    pair->TextEN = en;
    pair->TextCN = cn;
}

void LocalizedLabel::ChineseFont(engine::Text& text) {
    text.Object().AddComponent<TextFontLocalizer>();
}

}  // namespace qb
