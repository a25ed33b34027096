#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}

namespace qb {

class MergeGameWorkerManager;

// The workers' mode button: its label shows the worker time left every frame, and its caption
// while none runs.
class MergeGameWorkerButton : public engine::Component {
public:
    engine::Text* _timeText = nullptr;
    engine::Handle<MergeGameWorkerManager> workers;
    // Shown while no worker time runs.
    std::string idleText;

protected:
    void Update() override;
};

}  // namespace qb
