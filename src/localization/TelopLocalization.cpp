/*
 * Swaps the caption sprites once at start by device language; a Japanese device changes only
 * _telop, a Chinese one also _telopAfter, and null images are skipped.
 */
#include "localization/TelopLocalization.h"

#include "engine/ui/Image.h"
#include "localization/Localizer.h"

namespace qb {

void TelopLocalization::Start() {
    if (Localizer::IsDeviceJapanese()) {
        if (_telop)
            _telop->sprite = _jpSprite;
    } else if (Localizer::IsDeviceChinese()) {
        if (_telop)
            _telop->sprite = _chinaSprite;
        if (_telopAfter)
            _telopAfter->sprite = _chinaSpriteAfter;
    }
}

}  // namespace qb
