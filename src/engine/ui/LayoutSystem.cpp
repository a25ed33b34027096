/*
 * Holds the registered controllers and, on each rebuild, copies the active ones with depth and
 * order into a work list, which is sorted once for measuring and again for arranging. The passes
 * iterate over that copy, so a controller that registers or unregisters meanwhile does not disturb
 * the loops.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LayoutController.h"

namespace engine {
namespace {

int DepthOf(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}

// A std::exception from one controller is logged with its object's path, and the remaining
// controllers still run.
template <typename Fn>
void RunGuarded(LayoutController& c, const char* pass, Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string("layout ") + pass + " of " + c.Object().Path());
    }
}

}  // namespace

void LayoutSystem::Register(LayoutController* controller) {
    // A second entry would run both passes twice per rebuild.
    if (std::find(controllers_.begin(), controllers_.end(), controller) == controllers_.end())
        controllers_.push_back(controller);
}

void LayoutSystem::Unregister(LayoutController* controller) {
    std::erase(controllers_, controller);
}

void LayoutSystem::Rebuild(Engine&) {
    work_.clear();
    for (LayoutController* c : controllers_)
        if (c->IsActiveAndEnabled())
            work_.push_back({c, DepthOf(c->Object()), c->MeasureOrder()});
    if (work_.empty())
        return;

    // Sizes bubble up: the deepest objects first, and on one object, lower orders first.
    std::stable_sort(work_.begin(), work_.end(), [](const Entry& a, const Entry& b) {
        // Depth 3 runs before depth 1; full ties keep registration order because the sort is
        // stable.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const Entry& e : work_)
        RunGuarded(*e.controller, "measure", [&] { e.controller->MeasurePass(); });

    // Positions flow down: parents before children.
    std::stable_sort(work_.begin(), work_.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // Asks again, since an earlier pass may have disabled a controller after the list was built.
    for (const Entry& e : work_)
        if (e.controller->IsActiveAndEnabled())
            RunGuarded(*e.controller, "arrange", [&] { e.controller->ArrangePass(); });
}

}  // namespace engine
