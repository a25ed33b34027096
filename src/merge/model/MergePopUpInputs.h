#pragma once

namespace qb {

// What the merge screen hands to the popups it opens before opening them. The popups live in
// folders the screen builds on (the store, the world map), so the screen knows them only by key
// and by these.

// The offline bonus: the merge coins earned while away and the minutes counted.
class IMergeOfflineBonusInput {
public:
    virtual ~IMergeOfflineBonusInput() = default;
    virtual void SetOfflineBonus(double coins, int minutes) = 0;
};

// The world map: opened from the reset button it shows the stages (not complete); opened by a
// finished stage it leads on to the next one.
class IMergeWorldMapInput {
public:
    virtual ~IMergeWorldMapInput() = default;
    virtual void SetIsComplete(bool isComplete) = 0;
};

}  // namespace qb
