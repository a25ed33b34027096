#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "economy/KindNames.h"

namespace qb {

// The whole-number currencies of ModelWallet. The numbers are stored in saves; never renumber.
enum class CurrencyKind : std::int32_t {
    Coin = 0,
    MergeCash = 11,
    MergeGiftTicket = 12,
};

template <>
struct KindNames<CurrencyKind> {
    static constexpr std::array<std::pair<CurrencyKind, std::string_view>, 3> kNames{{
        {CurrencyKind::Coin, "Coin"},
        {CurrencyKind::MergeCash, "MergeCash"},
        {CurrencyKind::MergeGiftTicket, "MergeGiftTicket"},
    }};
};

}  // namespace qb
