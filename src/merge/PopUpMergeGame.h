#pragma once

#include <functional>
#include <string>

#include "core/PopUpBase.h"
#include "core/PopUpKey.h"
#include "engine/Handle.h"

namespace engine {
class Button;
}

namespace qb {

class MergeGame;

// The merge mode's entry popup ("MERGE_GAME"), offered on the drawing screen: its start button
// closes it, runs the open action (the mode button remembers the player entered) and opens the
// merge screen.
class PopUpMergeGame : public PopUpBase {
public:
    engine::Button* _startButton = nullptr;
    engine::Handle<MergeGame> _mergeGame;

    std::string Key() const override { return PopUpKey::MERGE_GAME; }
    void SetOpenAction(std::function<void()> onOpenAction) {
        _onOpenAction = std::move(onOpenAction);
    }
    // The start button's press.
    void OnStart();

protected:
    void OnFirstActive() override;

private:
    std::function<void()> _onOpenAction;
};

}  // namespace qb
