/*
 * Works out which UI roles a component's type plays by trying one dynamic_cast per role, and keeps
 * the resulting bit mask per dynamic type. A miss in the small slot array of the header ends up in
 * Lookup, which runs Compute only for a type that the map does not hold yet. The table itself
 * lives in the engine's event system.
 */
#include "engine/ui/ComponentKinds.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {
template <typename T>
std::uint32_t BitIf(const Component& c) {
    return dynamic_cast<const T*>(&c) ? ComponentKinds::Bit<T>() : 0u;
}
}  // namespace

std::uint32_t ComponentKinds::Compute(const Component& c) const {
    // A role that gets a bit in the header must be tested here too; otherwise its bit stays clear
    // and Is and Get miss it.
    return BitIf<Graphic>(c) | BitIf<CanvasGroup>(c) | BitIf<RectMask>(c) | BitIf<Canvas>(c) |
           BitIf<LayoutElement>(c) | BitIf<LayoutGroup>(c) | BitIf<IPointerDownHandler>(c) |
           BitIf<IPointerUpHandler>(c) | BitIf<IPointerClickHandler>(c) |
           BitIf<IInitializePotentialDragHandler>(c) | BitIf<IBeginDragHandler>(c) |
           BitIf<IDragHandler>(c) | BitIf<IEndDragHandler>(c) | BitIf<IPointerEnterHandler>(c) |
           BitIf<IPointerExitHandler>(c);
}

std::uint32_t ComponentKinds::Lookup(const std::type_info& typeRef, const Component& c) {
    // Keyed by the type_info object's address: a type seen under two addresses (possible
    // across shared libraries) simply gets two correct entries.
    const std::type_info* type = &typeRef;
    if (auto it = cache_.find(type); it != cache_.end())
        return it->second;
    return cache_.emplace(type, Compute(c)).first->second;
}

ComponentKinds& KindsOf(const GameObject& o) {
    return o.GetEngine().Events().Kinds();
}

}  // namespace engine
