#pragma once

#include <compare>

#include <nlohmann/json.hpp>

namespace qb {

// A board cell: x is the column (0 at the left), y the row (0 at the top). Written as [x, y].
struct GridPos {
    int x = 0;
    int y = 0;

    constexpr GridPos operator+(GridPos o) const { return {x + o.x, y + o.y}; }
    constexpr auto operator<=>(const GridPos&) const = default;
};

inline void to_json(nlohmann::json& j, const GridPos& p) {
    j = nlohmann::json::array({p.x, p.y});
}

// Accepts [x, y] with whole numbers; anything else throws, so a damaged value reads as absent.
inline void from_json(const nlohmann::json& j, GridPos& p) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        throw std::invalid_argument("a cell position must be [x, y] with whole numbers");
    p = {j[0].get<int>(), j[1].get<int>()};
}

}  // namespace qb
