#pragma once

namespace qb {

// Keys of the merge mode's popups, opened by key through the popup manager. Each popup
// registers itself under its key when the merge screen is built; a key without a popup opens
// nothing (MergeGame logs it).
struct PopUpKeyMargeGame {
    static constexpr const char* NEW_DISCOVERY = "MARGE_GAME_NEW_DISCOVERY";
    static constexpr const char* DELETE_MANUAL = "MARGE_GAME_DELETE_MANUAL";
    static constexpr const char* DELETE_OBJECT = "MARGE_GAME_DELETE_OBJECT";
    static constexpr const char* JOURNAL = "MARGE_GAME_JOURNAL";
    static constexpr const char* WORKERS = "MARGE_GAME_WORKERS";
    static constexpr const char* BOOST_COIN = "MARGE_GAME_BOOST_COIN";
    static constexpr const char* WATER_WOOD = "MARGE_GAME_WATER_WOOD";
    static constexpr const char* GET_EXPERT = "GET_EXPERT";
    static constexpr const char* RESET = "MARGE_GAME_RESET";
    static constexpr const char* Complete = "MARGE_GAME_COMPLETE";
    static constexpr const char* SHOP = "MARGE_GAME_SHOP";
    static constexpr const char* CASH_CHEST = "MARGE_GAME_CASH_CHEST";
    static constexpr const char* MARGE_GAME_EXPERT = "MARGE_GAME_EXPERT";
    static constexpr const char* OFFLINE_BONUS = "MARGE_GAME_OFFLINE_BONUS";
    static constexpr const char* WORLD_MAP = "WORLD_MAP";
    static constexpr const char* FREE_GIFT = "FREE_GIFT";

    static constexpr const char* All[] = {
        NEW_DISCOVERY,     DELETE_MANUAL, DELETE_OBJECT, JOURNAL,   WORKERS, BOOST_COIN,
        WATER_WOOD,        GET_EXPERT,    RESET,         Complete,  SHOP,    CASH_CHEST,
        MARGE_GAME_EXPERT, OFFLINE_BONUS, WORLD_MAP,     FREE_GIFT,
    };
};

}  // namespace qb
