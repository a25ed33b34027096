#pragma once

#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace qb {

// The authored room sets: where each picture sits on the room (its centre and size on a
// 900 x 1100 room, listed back to front) and when it shows. `purchase` >= 0 makes it the
// room item bought in that place; otherwise it is a decoration shown from `startLevel` to
// `endLevel` (negative: no end).
struct RoomArt {
    struct Piece {
        std::string sprite;  // under sprites/room/<set>/
        engine::Vec2 centre;
        engine::Vec2 size;
        int purchase = -1;
        int startLevel = 0;
        int endLevel = -1;

        // Whether the piece is in the room at room level `level`.
        bool ShowsAt(int level) const;
    };
    struct Set {
        std::string name;
        std::vector<Piece> pieces;

        // The bought items in the room (purchase indices 0 .. n-1, no gaps).
        int PurchaseCount() const;
        // The sprites of the pieces in the room at `level`, back to front (the background,
        // always there, is not listed).
        std::vector<std::string> PiecesAt(int level) const;
    };

    static constexpr engine::Vec2 kRoomSize{900, 1100};

    static const std::vector<Set>& Sets();
};

}  // namespace qb
