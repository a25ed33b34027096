#pragma once

#include <string>

namespace qb {

// The stored state of one pen ink: "<Key>_IsUnlocked" and "<Key>_IsSelected" in the
// preferences store, each 1 or 0. Loaded when made; written only by Save().
class InkData {
public:
    explicit InkData(std::string key);

    std::string Key;
    bool IsUnlocked = false;
    bool IsSelected = false;

    void Load();
    void Save() const;

    static int FromBool(bool tf) { return tf ? 1 : 0; }
    static bool FromInt(int num) { return num > 0; }

    std::string UnlockedKey() const { return Key + "_IsUnlocked"; }
    std::string SelectedKey() const { return Key + "_IsSelected"; }
};

}  // namespace qb
