/*
 * Emits OnTapped first and marks the pointer event used only afterwards, if asked.
 */
#include "ui/TappableObject.h"

namespace qb {

void TappableObject::OnPointerClick(engine::PointerEventData& data) {
    OnTapped.Emit(&data);
    if (_isPreventForBack)
        data.Use();
}

void TappableObject::Tap() {
    OnTapped.Emit(nullptr);
}

}  // namespace qb
