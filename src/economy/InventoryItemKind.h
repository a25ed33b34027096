#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "economy/KindNames.h"

namespace qb {

// The consumable items of ModelInventory. The numbers are stored in saves; never renumber.
enum class InventoryItemKind : std::int32_t {
    Hint = 0,
};

template <>
struct KindNames<InventoryItemKind> {
    static constexpr std::array<std::pair<InventoryItemKind, std::string_view>, 1> kNames{{
        {InventoryItemKind::Hint, "Hint"},
    }};
};

}  // namespace qb
