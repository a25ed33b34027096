#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "economy/KindNames.h"

namespace qb {

// The currencies of ModelWalletDouble, which grow without practical bound. The number shares
// the numbering of CurrencyKind (10 sits between its members) and is stored in saves.
enum class CurrencyKindDouble : std::int32_t {
    MergeCoin = 10,
};

template <>
struct KindNames<CurrencyKindDouble> {
    static constexpr std::array<std::pair<CurrencyKindDouble, std::string_view>, 1> kNames{{
        {CurrencyKindDouble::MergeCoin, "MergeCoin"},
    }};
};

}  // namespace qb
