#pragma once

#include <cstdint>

namespace qb {

// The kind strings of board objects. The first nine are the merge families; the others are
// placed objects (the worker, the castle and its grounds, the cash chest) and the cover of a
// locked cell.
struct MergeGameObjctKind {
    static constexpr const char* Lock = "Lock";
    static constexpr const char* Bag = "Bag";
    static constexpr const char* Shell = "Shell";
    static constexpr const char* Fishing = "Fishing";
    static constexpr const char* Explore = "Explore";
    static constexpr const char* Object5 = "Object5";
    static constexpr const char* Object6 = "Object6";
    static constexpr const char* Object7 = "Object7";
    static constexpr const char* Object8 = "Object8";
    static constexpr const char* Object9 = "Object9";
    static constexpr const char* Worker = "Worker";
    static constexpr const char* Castle = "Castle";
    static constexpr const char* BlockSpace = "CastleAround";
    static constexpr const char* CashChest = "CashChest";

    // The kind of an initial-object entry: 0 to 3 name a pop kind of the stage by its index,
    // Other names its kind in text.
    enum class Kind : std::int32_t {
        Bag = 0,
        Shell = 1,
        Fishing = 2,
        Explore = 3,
        Other = 4,
    };

    static constexpr const char* MergeKinds[] = {Bag,     Shell,   Fishing, Explore, Object5,
                                                 Object6, Object7, Object8, Object9};
};

}  // namespace qb
