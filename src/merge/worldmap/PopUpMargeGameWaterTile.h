#pragma once

#include <string>

#include "core/PopUpBase.h"

namespace qb {

// Explains water tiles ("MARGE_GAME_WATER_WOOD"), opened as the second stage begins.
class PopUpMargeGameWaterTile : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_WATER_WOOD";
    std::string Key() const override { return kKey; }
};

}  // namespace qb
