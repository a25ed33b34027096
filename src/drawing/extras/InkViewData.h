#pragma once

#include <string>

namespace engine {
class GameObject;
class LineRenderer;
class Toggle;
}  // namespace engine

namespace qb {

// One selectable ink of the selector: its name, the toggle that picks it, the ad badge shown
// while it is locked, and a sample line drawn in it (whose colour and width are the ink).
struct InkViewData {
    std::string Key;
    engine::Toggle* Toggle = nullptr;
    engine::GameObject* AdIcon = nullptr;
    engine::LineRenderer* Line = nullptr;
};

}  // namespace qb
