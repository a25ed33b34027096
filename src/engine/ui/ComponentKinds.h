#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class IPointerDownHandler;
class IPointerUpHandler;
class IPointerClickHandler;
class IInitializePotentialDragHandler;
class IBeginDragHandler;
class IDragHandler;
class IEndDragHandler;
class IPointerEnterHandler;
class IPointerExitHandler;

// Which UI roles a component's dynamic type plays, remembered per type.
//
// The UI asks "is this a graphic / a mask / a click handler?" of every component of every
// object several times a frame. A failed dynamic_cast walks the class hierarchy comparing
// type names, which at a few thousand objects costs more than everything else in a frame;
// the answer depends on the type only, so it is worked out once per type.
class ComponentKinds {
public:
    template <typename T>
    static constexpr std::uint32_t Bit();

    std::uint32_t Of(const Component& c) {
        const std::type_info* type = &typeid(c);
        Slot& slot = recent_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
        if (slot.type != type)
            slot = {type, Lookup(*type, c)};
        return slot.mask;
    }

    template <typename T>
    bool Is(const Component& c) {
        return (Of(c) & Bit<T>()) != 0;
    }
    // The first live component of kind T on the object (enabled or not), or nullptr.
    template <typename T>
    T* Get(const GameObject& o) {
        for (const auto& c : o.Components())
            if (!c->IsDestroyed() && Is<T>(*c))
                return dynamic_cast<T*>(c.get());
        return nullptr;
    }

private:
    // A small direct-mapped front for the map: a frame asks about a handful of types.
    static constexpr std::size_t kSlots = 64;
    struct Slot {
        const std::type_info* type = nullptr;
        std::uint32_t mask = 0;
    };
    std::uint32_t Lookup(const std::type_info& type, const Component& c);
    std::uint32_t Compute(const Component& c) const;
    std::unordered_map<const std::type_info*, std::uint32_t> cache_;
    Slot recent_[kSlots];
};

namespace kinds_detail {
template <typename T>
struct BitOf;
#define QB_UI_KIND(Type, index)                               \
    template <>                                               \
    struct BitOf<Type> {                                      \
        static constexpr std::uint32_t value = 1u << (index); \
    };
QB_UI_KIND(Graphic, 0)
QB_UI_KIND(CanvasGroup, 1)
QB_UI_KIND(RectMask, 2)
QB_UI_KIND(Canvas, 3)
QB_UI_KIND(LayoutElement, 4)
QB_UI_KIND(LayoutGroup, 5)
QB_UI_KIND(IPointerDownHandler, 6)
QB_UI_KIND(IPointerUpHandler, 7)
QB_UI_KIND(IPointerClickHandler, 8)
QB_UI_KIND(IInitializePotentialDragHandler, 9)
QB_UI_KIND(IBeginDragHandler, 10)
QB_UI_KIND(IDragHandler, 11)
QB_UI_KIND(IEndDragHandler, 12)
QB_UI_KIND(IPointerEnterHandler, 13)
QB_UI_KIND(IPointerExitHandler, 14)
#undef QB_UI_KIND
}  // namespace kinds_detail

template <typename T>
constexpr std::uint32_t ComponentKinds::Bit() {
    return kinds_detail::BitOf<T>::value;
}

// The kinds table of the engine that owns `o`.
ComponentKinds& KindsOf(const GameObject& o);

}  // namespace engine
