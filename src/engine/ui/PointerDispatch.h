#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ComponentKinds.h"

namespace engine::PointerDispatch {

// Whether the object has an active, enabled component implementing the handler interface.
template <typename Handler>
bool Handles(const GameObject& object) {
    ComponentKinds& kinds = KindsOf(object);
    for (const auto& comp : object.Components())
        if (kinds.Is<Handler>(*comp) && comp->IsActiveAndEnabled())
            return true;
    return false;
}

// The nearest of `from` and its ancestors that handles the event; nullptr when none does.
template <typename Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (Handles<Handler>(*o))
            return o;
    return nullptr;
}

// Calls `call(handler)` on every active, enabled handler component of `target`. Nothing is
// delivered to an object that is destroyed or inactive by now; a handler that throws is
// logged and the others still run. Returns whether any handler ran.
template <typename Handler, typename Call>
bool Deliver(GameObject* target, std::string_view eventName, Call call) {
    auto deliverable = [target] { return !target->IsDestroyed() && target->ActiveInHierarchy(); };
    if (!target || !deliverable())
        return false;
    bool delivered = false;
    const auto& comps = target->Components();
    // Index loop: a handler may add components to its own object.
    for (std::size_t i = 0; i < comps.size() && deliverable(); ++i) {
        Component* comp = comps[i].get();
        auto* handler = dynamic_cast<Handler*>(comp);
        if (!handler || !comp->IsActiveAndEnabled())
            continue;
        delivered = true;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Exception(e, std::string(eventName) + " on " + target->Path());
        } catch (...) {
            Log::Error("unknown exception in " + std::string(eventName) + " on " + target->Path());
        }
    }
    return delivered;
}

}  // namespace engine::PointerDispatch
