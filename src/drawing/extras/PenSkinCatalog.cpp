/*
 * Derives the list of pen skins from their ids alone: id 7 gives "sprites/pens/pen_07", and that
 * one path fills all three picture fields of its set.
 */
#include "drawing/extras/PenSkinCatalog.h"

#include <cstdio>
#include <string>

namespace qb {

std::string PenSkinCatalog::SpriteOf(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "sprites/pens/pen_%02d", id);
    return name;
}

std::vector<SkinImageSet> PenSkinCatalog::Skins() {
    std::vector<SkinImageSet> skins;
    for (int id = 1; id <= kSkinCount; ++id) {
        const std::string sprite = SpriteOf(id);
        skins.push_back({id, sprite, sprite, sprite});
    }
    return skins;
}

}  // namespace qb
