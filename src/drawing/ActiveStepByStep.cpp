/*
 * Reveals groups of objects in turn, with loadCount as the index of the next group and time as the
 * wait since the previous one.
 */
#include "drawing/ActiveStepByStep.h"

#include "engine/Engine.h"

namespace qb {

void ActiveStepByStep::Awake() {
    Begin();
}

void ActiveStepByStep::Begin() {
    for (const ActiveObjects& group : activeObjects)
        for (engine::GameObject* o : group.Obj)
            if (o)
                o->SetActive(false);
    time = 0.0f;
    loadCount = 0;
}

void ActiveStepByStep::Update() {
    auto& engine = engine::Engine::Current();
    time += engine.Time().deltaTime;
    // An empty list ends here on the first update, before the index below is used.
    if (loadCount >= static_cast<int>(activeObjects.size())) {
        engine.Destroy(this);
        return;
    }
    if (time <= activeObjects[loadCount].delayTime)
        return;
    for (engine::GameObject* o : activeObjects[loadCount].Obj)
        if (o && !o->IsDestroyed())
            o->SetActive(true);
    // The surplus is dropped, so delays of 0.5 and 0.5 with 0.2 s frames show the groups at 0.6
    // and 1.2 s.
    time = 0.0f;
    ++loadCount;
    if (loadCount >= static_cast<int>(activeObjects.size()))
        engine.Destroy(this);
}

}  // namespace qb
