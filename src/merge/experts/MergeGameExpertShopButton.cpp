/*
 * Runs the OpenExpert callback on a press, looked up at that moment, and logs an error when none
 * has been set.
 */
#include "merge/experts/MergeGameExpertShopButton.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace qb {

void MergeGameExpertShopButton::Awake() {
    if (_button)
        _button->onClick.AddListener([this] {
            if (OpenExpert)
                OpenExpert();
            else
                engine::Log::Error("MergeGameExpertShopButton: no store to open");
        });
}

}  // namespace qb
