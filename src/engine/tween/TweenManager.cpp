#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::Tick(float) {}
void TweenManager::KillTarget(const GameObject*) {}
void TweenManager::KillAll() {}

}  // namespace engine
