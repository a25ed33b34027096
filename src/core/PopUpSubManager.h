#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"

namespace qb {

class PopUpBase;

// Lets a sub-scene (the merge screen) bring its own popups to the popup manager.
class PopUpSubManager : public engine::Component {
public:
    explicit PopUpSubManager(std::vector<PopUpBase*> popUps = {}) : _popUps(std::move(popUps)) {}
    const std::vector<PopUpBase*>& GetPopup() const { return _popUps; }

private:
    std::vector<PopUpBase*> _popUps;
};

}  // namespace qb
