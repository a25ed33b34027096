#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace qb {

// Shows groups of objects one after another: each group appears once its delay has passed
// since the previous one; then the component removes itself.
class ActiveStepByStep : public engine::Component {
public:
    struct ActiveObjects {
        float delayTime = 0.0f;
        std::vector<engine::GameObject*> Obj;
    };

    std::vector<ActiveObjects> activeObjects;
    float time = 0.0f;
    int loadCount = 0;

    // Hides every group and starts over; call it after filling the groups in code (the
    // component already did so once when it was created).
    void Begin();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace qb
