#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutSystem::Rebuild(Engine&) {}

}  // namespace engine
