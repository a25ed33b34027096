#pragma once

#include <functional>

#include "drawing/StageExtras.h"
#include "drawing/StageSlots.h"

namespace engine {
class GameObject;
}

namespace app {

// The stage scene: the start-up objects (start-up creator, model registry, boot, popups), the
// stage content (the picture frame, built by the content template) and the stage screen around
// it: the day label, the coin counter, the present bar, the hint, the next and ten-times
// buttons, confetti, flying coins and the places of the extras (room, album, level list, inks).
class StageScreen {
public:
    static constexpr const char* kSceneName = "Stage";
    // Builds the extras' hooks once the screen exists (the extras put their parts in the slots).
    using ExtrasProvider = std::function<qb::StageExtras(const qb::StageSlots&)>;

    static engine::GameObject* Build(const ExtrasProvider& extras = {});
};

}  // namespace app
