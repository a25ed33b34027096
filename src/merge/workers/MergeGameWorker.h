#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "merge/model/GridPos.h"
#include "merge/workers/MergeWorkerRules.h"

namespace engine {
class Image;
}

namespace qb {

// One worker figure over the board (`worker_<x>_<y>`, the permanent one `worker_permanent`):
// its body (state, task, position) steps each frame as the manager drives it, and the figure
// follows, bobbing while it walks and hopping while it works.
class MergeGameWorker : public engine::Component {
public:
    using State = WorkerState;

    static constexpr float Size = 96.0f;

    // A figure under `parent` (the workers' layer), showing `sprite`.
    static MergeGameWorker* Create(engine::GameObject* parent, std::optional<GridPos> grid,
                                   const std::string& sprite);

    // Its home cell; empty for the permanent worker.
    std::optional<GridPos> grid;
    MergeWorkerBody body;
    engine::Image* workerImage = nullptr;

    // Binds the figure to `gridData` and makes it look for work again.
    void SetGrid(std::optional<GridPos> gridData);
    // The permanent worker's home: half the walking speed, half the wait between actions, a
    // figure half as large again.
    void SetHomePosition(engine::Vec2 permanentRect);
    void SetSprite(const std::string& sprite);
    void SetActive(bool isActive) { body.isActive = isActive; }
    bool IsActive() const { return body.isActive; }
    State GetState() const { return body.State; }

    // One step of the body, then the figure follows it.
    void UpdateState(WorkerWorld& world, float dt);
    // Puts the figure where the body is (after a jump home).
    void Place();

private:
    float phase_ = 0.0f;
};

}  // namespace qb
