#pragma once

#include <cstdint>

namespace engine {

// Something a Handle can point at: scene objects, components and the long-lived services that
// hand out callbacks. While it exists it holds a slot in the engine's lifetime table; its slot's
// generation moves on when it goes, so a handle to it reads as empty from then on, even when a
// new object reuses the slot or the memory.
//
// The table belongs to the main thread: trackables are made, destroyed and looked up there. A
// worker thread that must reach one posts to the main thread and looks it up there.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    // True once the object is on its way out while its memory is still there (a destroyed scene
    // object lives to the end of the frame): handles read it as gone already.
    virtual bool IsGone() const { return false; }

private:
    template <class T>
    friend class Handle;
    friend class LifetimeTable;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// The lifetime table's lookups, for Handle.
class LifetimeTable {
public:
    static Trackable* Find(std::uint32_t slot, std::uint32_t generation);
    // Slots in use (tests and tools).
    static std::size_t LiveCount();

private:
    friend class Trackable;
    static void Add(Trackable& trackable);
    static void Remove(Trackable& trackable);
};

}  // namespace engine
