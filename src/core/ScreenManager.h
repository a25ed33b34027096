#pragma once

#include <vector>

#include "core/ScreenObjectBase.h"
#include "core/SingletonComponent.h"

namespace qb {

// Switches between screens by index: the current one is initialised, the others left. An index
// outside the list is a programming error (std::out_of_range).
class ScreenManager : public SingletonComponent<ScreenManager> {
public:
    explicit ScreenManager(std::vector<ScreenObjectBase*> screens = {});

    // Makes `index` current: Init() on it and Leave() on every other screen, in list order.
    void Init(int index);
    void MoveScreen(int nextIndex);
    void MoveScreen(int prevIndex, int nextIndex);
    ScreenObjectBase& Current() const { return Screen(_currentScreenIndex); }
    int CurrentIndex() const { return _currentScreenIndex; }

    // The screen at `index` as a T; nullptr when it is another kind of screen.
    template <class T>
    T* GetScreen(int index) const {
        return dynamic_cast<T*>(&Screen(index));
    }

private:
    ScreenObjectBase& Screen(int index) const;

    std::vector<ScreenObjectBase*> _screens;
    int _currentScreenIndex = 0;
};

}  // namespace qb
