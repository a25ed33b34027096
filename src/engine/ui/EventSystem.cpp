#include "engine/ui/EventSystem.h"

namespace engine {

void EventSystem::QueuePointer(const PointerInput& input) { queue_.push_back(input); }
void EventSystem::ProcessQueued() { queue_.clear(); (void)engine_; }
std::vector<RaycastHit> EventSystem::RaycastAll(Vec2, unsigned) { return {}; }

}  // namespace engine
