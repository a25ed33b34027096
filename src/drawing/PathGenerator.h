#pragma once

#include <string>

namespace qb {

// Resource paths of a stage's pictures and animations by stage id (the id written with at
// least three digits: 7 -> "007", 1234 -> "1234").
class PathGenerator {
public:
    static constexpr const char* GIFS_DIRECTORY_PATH = "gifanimation/";
    static constexpr const char* GIF_BEFORE_FOOT = "_Before";
    static constexpr const char* GIF_AFTER_FOOT = "_After";
    static constexpr const char* MAIN_SPRITES_DIRECTORY_PATH = "stages/";
    static constexpr const char* MAIN_SPRITE_BEFORE_FOOT = "";
    static constexpr const char* MAIN_SPRITE_AFTER_FOOT = "_ok";

    static std::string D3(int id);
    static std::string GetPathOfMainSpritesBefore(int id);
    static std::string GetPathOfMainSpritesAfter(int id);
    static std::string GetPathOfGifBefore(int id);
    static std::string GetPathOfGifAfter(int id);
};

}  // namespace qb
