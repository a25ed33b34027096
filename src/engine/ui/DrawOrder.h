#pragma once

#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class GameObject;

// The one order in which UI is drawn; raycasts walk it backwards (topmost first).
namespace DrawOrder {

// Active canvases that start a drawing turn, in drawing order.
std::vector<Canvas*> Canvases(Engine& engine);

// Visits `canvas`'s active subtree depth first, parents before children, siblings in order.
// Nested canvases that draw in their own turn are skipped. `enter` runs before an object's
// children, `leave` after them.
void Walk(Canvas& canvas, const std::function<void(GameObject&)>& enter,
          const std::function<void(GameObject&)>& leave = {});

// Like Walk, but `enter` answers whether to descend into the object's children; `leave` runs
// only for objects whose children were visited.
void Visit(Canvas& canvas, const std::function<bool(GameObject&)>& enter,
           const std::function<void(GameObject&)>& leave = {});

// Like Visit, from an object inside a drawing turn: `root` and its active subtree.
void VisitFrom(GameObject& root, const std::function<bool(GameObject&)>& enter,
               const std::function<void(GameObject&)>& leave = {});

// Whether this canvas starts its own drawing turn.
bool StartsTurn(const Canvas& canvas);

}  // namespace DrawOrder
}  // namespace engine
