#include "localization/TextLocalizer.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/Localizer.h"

namespace qb {

void TextLocalizer::Start() {
    if (auto* text = Object().GetComponent<engine::Text>())
        text->text = Localizer::IsDeviceChinese() ? TextCN : TextEN;
}

}  // namespace qb
