/*
 * Switches the current screen by index, with the private Screen lookup as the one gate to the
 * list: it throws on an index out of range and on a null entry.
 */
#include "core/ScreenManager.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qb {

ScreenManager::ScreenManager(std::vector<ScreenObjectBase*> screens)
    : _screens(std::move(screens)) {}

ScreenObjectBase& ScreenManager::Screen(int index) const {
    if (index < 0 || index >= static_cast<int>(_screens.size()) || !_screens[index])
        throw std::out_of_range("ScreenManager: no screen at index " + std::to_string(index));
    return *_screens[index];
}

void ScreenManager::Init(int index) {
    Screen(index);  // checked before anything changes
    _currentScreenIndex = index;
    for (int i = 0; i < static_cast<int>(_screens.size()); ++i) {
        if (i == index)
            Screen(i).Init();
        else
            Screen(i).Leave();
    }
}

void ScreenManager::MoveScreen(int nextIndex) {
    MoveScreen(_currentScreenIndex, nextIndex);
}

// Both screens are looked up before either is touched, so a bad index throws with nothing changed.
// The index moves last: while Leave and Init run, it is not yet updated.
void ScreenManager::MoveScreen(int prevIndex, int nextIndex) {
    ScreenObjectBase& prev = Screen(prevIndex);
    ScreenObjectBase& next = Screen(nextIndex);
    prev.Leave();
    next.Init();
    _currentScreenIndex = nextIndex;
}

}  // namespace qb
