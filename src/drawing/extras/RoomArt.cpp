#include "drawing/extras/RoomArt.h"

#include <algorithm>

#include "drawing/extras/VisibleSet.h"

namespace qb {

const std::vector<RoomArt::Set>& RoomArt::Sets() {
    // The walls, the window and the floor are the set's background (tools/roomart), so the room
    // is a room before anything is bought; the first purchase is the set's biggest piece. A
    // parcel stands where a bought item will go and gives way to it; a garland or stars stay
    // once they came.
    static const std::vector<Set> sets{
        {"living",
         {
             {"garland", {450, 70}, {700, 110}, -1, 8, -1},
             {"curtain", {250, 300}, {380, 360}, 7},
             {"clock", {720, 120}, {160, 160}, 11},
             {"frame", {650, 300}, {200, 170}, 8},
             {"box", {760, 640}, {240, 200}, -1, 3, 5},
             {"bookshelf", {760, 540}, {240, 420}, 5},
             {"rug", {450, 900}, {520, 140}, 1},
             {"lamp", {130, 700}, {160, 420}, 2},
             {"sofa", {430, 760}, {460, 260}, 0},
             {"cushion", {330, 730}, {140, 120}, 9},
             {"plant", {800, 900}, {180, 300}, 3},
             {"flowers", {250, 400}, {280, 130}, 6},
             {"table", {450, 970}, {300, 180}, 4},
             {"teapot", {450, 915}, {150, 120}, 10},
             {"cat", {180, 1010}, {220, 170}, 12},
         }},
        {"bedroom",
         {
             {"stars", {450, 80}, {600, 140}, -1, 9, -1},
             {"shelf", {580, 150}, {300, 130}, 10},
             {"curtain", {230, 322}, {360, 340}, 4},
             {"mirror", {560, 360}, {160, 240}, 6},
             {"box", {760, 660}, {220, 190}, -1, 4, 5},
             {"wardrobe", {760, 520}, {260, 480}, 5},
             {"rug", {430, 960}, {440, 120}, 1},
             {"lamp", {110, 620}, {130, 200}, 3},
             {"nightstand", {110, 800}, {170, 200}, 2},
             {"bed", {380, 770}, {520, 300}, 0},
             {"teddy", {300, 700}, {170, 190}, 11},
             {"desk", {720, 900}, {340, 220}, 8},
             {"chair", {620, 970}, {160, 260}, 9},
             {"plant", {95, 965}, {150, 250}, 7},
         }},
    };
    return sets;
}

bool RoomArt::Piece::ShowsAt(int level) const {
    if (purchase >= 0)
        return level > purchase;
    return VisibleSet{startLevel, endLevel, nullptr}.IsVisibleAt(level);
}

int RoomArt::Set::PurchaseCount() const {
    int count = 0;
    for (const Piece& piece : pieces)
        count = std::max(count, piece.purchase + 1);
    return count;
}

std::vector<std::string> RoomArt::Set::PiecesAt(int level) const {
    std::vector<std::string> shown;
    for (const Piece& piece : pieces)
        if (piece.ShowsAt(level))
            shown.push_back(piece.sprite);
    return shown;
}

}  // namespace qb
