/*
 * Creates the stage content at scene start and passes its models and picture component to the
 * stage controller. Awake fetches the settings because Start needs the template name from them.
 * Missing content or a missing controller is logged and ends the start-up there.
 */
#include "drawing/UniqueManager.h"

#include "drawing/StageManager.h"
#include "drawing/StageModels.h"
#include "drawing/UniqueObject.h"
#include "drawing/UniqueSetting.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace qb {

void UniqueManager::Awake() {
    uniqueSetting = &UniqueSetting::Instance();
}

void UniqueManager::Start() {
    auto& prefabs = engine::Engine::Current().Prefabs();
    engine::GameObject* copy = prefabs.Instantiate(uniqueSetting->uniqueObject, &Object());
    // A copy without a UniqueObject gives null and is reported below like a failed copy.
    content_ = copy ? copy->GetComponent<UniqueObject>() : nullptr;
    if (!content_ || !content_->stageModels || !content_->imageSet) {
        engine::Log::Error("UniqueManager: template '" + uniqueSetting->uniqueObject +
                           "' made no stage content; the puzzle cannot start");
        return;
    }
    content_->SetCamera(nullptr);
    if (!stageManager) {
        engine::Log::Error("UniqueManager: no stage controller to hand the content to");
        return;
    }
    stageManager->Init(content_->stageModels->imageSetModels, content_->imageSet);
}

}  // namespace qb
