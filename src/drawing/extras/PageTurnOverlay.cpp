#include "drawing/extras/PageTurnOverlay.h"

#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/StageFlip.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace qb {

StageFlip* PageTurnOverlay::Build(engine::Engine& engine) {
    engine::GameObject* canvas =
        &engine::UiFactory::CreateCanvas(engine, kName, kSortOrder)->Object();
    engine::GameObject* object = canvas->CreateChild("BookInfinity");
    object->Transform().Stretch();
    object->AddComponent<BookInfinity>();
    return object->AddComponent<StageFlip>();
}

}  // namespace qb
