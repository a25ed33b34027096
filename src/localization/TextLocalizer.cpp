/*
 * Writes the English or Chinese string into the object's Text at start, replacing the authored
 * one; the font changes only for Chinese.
 */
#include "localization/TextLocalizer.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"

namespace qb {

void TextLocalizer::Start() {
    auto* text = Object().GetComponent<engine::Text>();
    if (!text)
        return;
    const bool chinese = Localizer::IsDeviceChinese();
    text->text = chinese ? TextCN : TextEN;
    if (chinese)
        text->font = _fontAssetCN;
}

}  // namespace qb
