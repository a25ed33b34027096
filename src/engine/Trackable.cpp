/*
 * Registers live objects in one table of slots, so that a stale slot and generation pair finds
 * null instead of a dangling pointer. Constructing a Trackable takes a slot and writes the pair
 * into the object; destroying it empties the slot for reuse. The table has no lock.
 */
#include "engine/Trackable.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
    Trackable* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 stays empty, so a default handle never finds anything. Freed slots are reused with
// the next generation.
struct Table {
    std::vector<Entry> entries{Entry{}};
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& TheTable() {
    // Built on first use, so a trackable constructed during static initialisation already finds
    // it.
    static Table table;
    return table;
}

}  // namespace

Trackable::Trackable() {
    LifetimeTable::Add(*this);
}

Trackable::~Trackable() {
    LifetimeTable::Remove(*this);
}

void LifetimeTable::Add(Trackable& trackable) {
    Table& table = TheTable();
    std::uint32_t slot;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(table.entries.size());
        table.entries.push_back({});
    }
    // Taken only after the push_back above, which may move the entries.
    Entry& entry = table.entries[slot];
    entry.object = &trackable;
    trackable.slot_ = slot;
    trackable.generation_ = entry.generation;
    ++table.live;
}

void LifetimeTable::Remove(Trackable& trackable) {
    Table& table = TheTable();
    if (trackable.slot_ == 0 || trackable.slot_ >= table.entries.size())
        return;
    Entry& entry = table.entries[trackable.slot_];
    if (entry.object != &trackable)
        return;
    entry.object = nullptr;
    // If slot 3 was held at generation 1, its next object gets 2, and Find(3, 1) returns null.
    ++entry.generation;
    table.free.push_back(trackable.slot_);
    --table.live;
}

Trackable* LifetimeTable::Find(std::uint32_t slot, std::uint32_t generation) {
    Table& table = TheTable();
    if (slot == 0 || slot >= table.entries.size())
        return nullptr;
    const Entry& entry = table.entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

std::size_t LifetimeTable::LiveCount() {
    return TheTable().live;
}

}  // namespace engine
