/*
 * Joins a directory, the padded id and a suffix into a path without checking that it exists: id 7
 * gives "stages/007_ok" or "gifanimation/007_Before".
 */
#include "drawing/PathGenerator.h"

#include <cstdio>

namespace qb {

std::string PathGenerator::D3(int id) {
    // A 32-bit int prints in at most 11 characters, so nothing is cut.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", id);
    return buffer;
}

std::string PathGenerator::GetPathOfMainSpritesBefore(int id) {
    return MAIN_SPRITES_DIRECTORY_PATH + D3(id) + MAIN_SPRITE_BEFORE_FOOT;
}
std::string PathGenerator::GetPathOfMainSpritesAfter(int id) {
    return MAIN_SPRITES_DIRECTORY_PATH + D3(id) + MAIN_SPRITE_AFTER_FOOT;
}
std::string PathGenerator::GetPathOfGifBefore(int id) {
    return GIFS_DIRECTORY_PATH + D3(id) + GIF_BEFORE_FOOT;
}
std::string PathGenerator::GetPathOfGifAfter(int id) {
    return GIFS_DIRECTORY_PATH + D3(id) + GIF_AFTER_FOOT;
}

}  // namespace qb
