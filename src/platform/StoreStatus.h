#pragma once

#include <string>

namespace platform {

// What opening the player's data found, for the log and for the notice that tells the player.
enum class StoreCondition {
    Saving,           // the save opened as usual
    SetAside,         // the save file could not be used: kept aside, a fresh save started
    JournalSetAside,  // the write-ahead log beside the save was another save's: kept aside
    ReadOnly,         // the data folder cannot be written: the save loaded, nothing is saved
    DiskFull,         // the disk is full: the save loaded if it could, nothing is saved
    InUse,            // another game owns the data folder: its save loaded, nothing is saved
    Unavailable,      // the save could not be opened at all: nothing loads, nothing is saved
};

struct StoreStatus {
    StoreCondition condition = StoreCondition::Saving;
    // Whether the player's save was read (false: the session starts from a fresh store).
    bool loaded = true;
    // The file set aside at open (a save or a log), if any; kept, never deleted.
    std::string setAside;

    // Whether what the session changes reaches the disk.
    bool Saving() const {
        return condition == StoreCondition::Saving || condition == StoreCondition::SetAside ||
               condition == StoreCondition::JournalSetAside;
    }
};

// A short lower-case name for logs and the driver ("saving", "read_only", …).
const char* ConditionName(StoreCondition condition);

}  // namespace platform
