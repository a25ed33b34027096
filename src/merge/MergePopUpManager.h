#pragma once

#include <vector>

#include "engine/Component.h"

namespace qb {

class PopUpBase;

// Brings the merge screen's popups to the scene's popup manager. It sits on an object that is
// active from the start (the popups themselves stay closed), so they are known by key before
// anything asks for them.
class MergePopUpManager : public engine::Component {
public:
    std::vector<PopUpBase*> _popUps;

    // Registers the popups with the popup manager; each once, however often it is called.
    void AddPopup();

protected:
    void Awake() override { AddPopup(); }

private:
    std::size_t added_ = 0;
};

}  // namespace qb
