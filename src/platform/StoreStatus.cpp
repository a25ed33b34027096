/*
 * Maps a store condition to a fixed lower-case name for output. The switch has no default label,
 * so a compiler that warns about unhandled enumerators can point out a newly added one.
 */
#include "platform/StoreStatus.h"

namespace platform {

const char* ConditionName(StoreCondition condition) {
    switch (condition) {
        case StoreCondition::Saving:
            return "saving";
        case StoreCondition::SetAside:
            return "set_aside";
        case StoreCondition::JournalSetAside:
            return "journal_set_aside";
        case StoreCondition::ReadOnly:
            return "read_only";
        case StoreCondition::DiskFull:
            return "disk_full";
        case StoreCondition::InUse:
            return "in_use";
        case StoreCondition::Unavailable:
            return "unavailable";
    }
    // Reached only by a value that is no enumerator, such as a bad cast.
    return "unavailable";
}

}  // namespace platform
