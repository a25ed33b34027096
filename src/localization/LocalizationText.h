#pragma once

#include <string>

// The fixed English/Chinese text pairs. Which one shows is decided by the caller from the
// device language; the pairs only hold the texts.
namespace qb::LocalizationText {

struct DAY {
    static std::string EN(int day) { return "Day " + std::to_string(day); }
    static std::string CN(int day) { return "\u7b2c" + std::to_string(day) + "\u5929"; }
};

#define QB_TEXT_PAIR(NAME, EN_TEXT, CN_TEXT)        \
    struct NAME {                                   \
        static std::string EN() { return EN_TEXT; } \
        static std::string CN() { return CN_TEXT; } \
    }

QB_TEXT_PAIR(SKIN_PEN, "Pen", "笔");
QB_TEXT_PAIR(ALBUM, "Album", "专辑");
QB_TEXT_PAIR(LOADING, "Loading", "读取中");
QB_TEXT_PAIR(FOLLOW_US, "Follow us", "跟着我们");
QB_TEXT_PAIR(OUR_OTHER_GAMES, "Our other games", "我们的其他游戏");
QB_TEXT_PAIR(PLAY_FOR_FREE, "Play for free", "免费玩");
QB_TEXT_PAIR(PRIVACY_POLICY, "Privacy policy", "隐私政策");
QB_TEXT_PAIR(PLAY, "Play", "玩");
QB_TEXT_PAIR(QUILLBROOK, "Quillbrook", "羽毛笔小溪");
QB_TEXT_PAIR(HINT, "Hint", "提示");
QB_TEXT_PAIR(GIFT, "Gift", "奖励");
QB_TEXT_PAIR(NEW_PEN, "New Pen", "新笔");
QB_TEXT_PAIR(GET, "Get", "获得");

#undef QB_TEXT_PAIR

}  // namespace qb::LocalizationText
