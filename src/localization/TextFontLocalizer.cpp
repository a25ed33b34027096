/*
 * Sets the Chinese font once at start, leaving the string alone; an object without a Text is
 * passed over.
 */
#include "localization/TextFontLocalizer.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"

namespace qb {

void TextFontLocalizer::Start() {
    if (!Localizer::IsDeviceChinese())
        return;
    if (auto* text = Object().GetComponent<engine::Text>())
        text->font = _fontAssetCN;
}

}  // namespace qb
