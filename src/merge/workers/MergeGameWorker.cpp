/*
 * Builds a worker's figure and keeps it in line with the body that does the moving. Create() makes
 * the object with a child image. From then on UpdateState() steps the body against the world,
 * advances the animation clock and calls Place(). The object's own transform carries the position
 * and the child image carries the bob or hop, so the animation never disturbs where the worker
 * really is.
 */
#include "merge/workers/MergeGameWorker.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace qb {

MergeGameWorker* MergeGameWorker::Create(engine::GameObject* parent, std::optional<GridPos> grid,
                                         const std::string& sprite) {
    const std::string name =
        grid ? "worker_" + std::to_string(grid->x) + "_" + std::to_string(grid->y)
             : std::string("worker_permanent");
    engine::GameObject* object = parent->CreateChild(name);
    object->Transform().Place({0, 0}, {0, 0}, {Size, Size});
    auto* worker = object->AddComponent<MergeGameWorker>();
    worker->grid = grid;
    worker->body.hasGrid = grid.has_value();
    engine::Image* image = engine::UiFactory::CreateImage(
        object, "workerImage", engine::Color::White(), sprite, {Size, Size});
    image->Object().Transform().Stretch();
    image->raycastTarget = false;
    image->preserveAspect = true;
    worker->workerImage = image;
    return worker;
}

void MergeGameWorker::SetGrid(std::optional<GridPos> gridData) {
    grid = gridData;
    body.hasGrid = gridData.has_value();
    // The task belonged to the old cell, so it is dropped. The home position is not touched here;
    // the manager's Update() sets it from the new grid before the next step.
    body.CurrentTask.reset();
    body.State = State::Waiting;
}

void MergeGameWorker::SetHomePosition(engine::Vec2 permanentRect) {
    body.homePosition = permanentRect;
    body.position = permanentRect;
    // These scale the current speeds, so a second call on the same figure would leave a quarter of
    // them. Call it once per figure.
    body.moveSpeed *= 0.5f;
    body.workSpeed *= 0.5f;
    Object().Transform().localScale = {1.5f, 1.5f};
    Place();
}

void MergeGameWorker::SetSprite(const std::string& sprite) {
    if (workerImage)
        workerImage->sprite = sprite;
}

void MergeGameWorker::UpdateState(WorkerWorld& world, float dt) {
    body.UpdateState(world, dt);
    phase_ += dt;
    Place();
}

void MergeGameWorker::Place() {
    engine::RectTransform& t = Object().Transform();
    t.anchoredPosition = body.position;
    if (!workerImage)
        return;
    // The walk bobs, the work hops; a waiting figure stands still.
    engine::RectTransform& picture = workerImage->Object().Transform();
    float lift = 0.0f;
    float tilt = 0.0f;
    if (body.State == State::Moving) {
        // fabs folds the negative half of the wave up, so the lift stays within 0 to 8 and peaks
        // twice per period, while the tilt keeps its sign and swings between -6 and 6.
        lift = std::fabs(std::sin(phase_ * 14.0f)) * 8.0f;
        tilt = std::sin(phase_ * 14.0f) * 6.0f;
    } else if (body.State == State::Working) {
        lift = std::fabs(std::sin(phase_ * 20.0f)) * 14.0f;
    }
    picture.anchoredPosition = {0, -lift};
    picture.rotation = tilt;
}

}  // namespace qb
