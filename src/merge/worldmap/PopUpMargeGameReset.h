#pragma once

#include <string>

#include "core/PopUpBase.h"

namespace engine {
class Button;
}

namespace qb {

// The goal reached ("MARGE_GAME_RESET"): its button closes it and opens the world map on the
// finished stage, which leads into the next one.
class PopUpMargeGameReset : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_RESET";

    engine::Button* _resetButton = nullptr;

    std::string Key() const override { return kKey; }
    void OnReset();

protected:
    void OnFirstActive() override;
};

}  // namespace qb
