#pragma once

#include <string>

namespace qb {

// One pen skin: its id and its three pictures (sprite paths without extension).
struct SkinImageSet {
    int Id = 0;
    std::string Applyed;         // the pen while drawing, and the album button when selected
    std::string CollectionIcon;  // the album
    std::string GiftPageSprite;  // the present and the reveal panel
};

}  // namespace qb
