#include "engine/ui/EventSystem.h"

namespace engine {

void EventSystem::ProcessQueued() { (void)engine_; }

}  // namespace engine
