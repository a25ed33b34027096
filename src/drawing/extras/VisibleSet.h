#pragma once

namespace engine {
class GameObject;
}

namespace qb {

// A room decoration that shows over a range of room levels: from StartLevel on, and until
// EndLevel when that is not negative (a parcel that gives way to what was in it).
struct VisibleSet {
    int StartLevel = 0;
    int EndLevel = -1;
    engine::GameObject* Item = nullptr;

    bool IsVisibleAt(int level) const {
        return level >= StartLevel && (EndLevel < 0 || EndLevel >= level);
    }
    void SetVisibleFromLevel(int level) const;
};

}  // namespace qb
