/*
 * Holds the text of the merge event names and their parameter names, so that sender and listener
 * use one spelling. These are plain character pointers: compare them as text, since == on two of
 * them compares addresses.
 */
#pragma once

namespace qb {

// Names of the merge events on the game event bus.
struct MergeGameEventKind {
    // The names below spell this prefix out in full, so changing it here does not change them.
    static constexpr const char* MERGE_GAME_BASE = "MERGE_GAME_";  // prefix only, never sent
    static constexpr const char* OPEN = "MERGE_GAME_OPEN";
    static constexpr const char* OFFLINE_COIN = "MERGE_GAME_OFFLINE_COIN";
    static constexpr const char* OBJECT_MERGE = "MERGE_GAME_OBJECT_MERGE";
    static constexpr const char* OBJECT_LVUP = "MERGE_GAME_OBJECT_LVUP";
    // Differs from OBJECT_LVUP and STAGE_LV_UP, which are separate events; note that only the
    // stage name has an underscore inside LV_UP.
    static constexpr const char* LVUP = "MERGE_GAME_LVUP";
    static constexpr const char* DELETE_OBJECT = "MERGE_GAME_DELETE_OBJECT";
    static constexpr const char* UNLOCK = "MERGE_GAME_UNLOCK";
    static constexpr const char* RESET_DATA = "MERGE_GAME_RESET_DATA";
    static constexpr const char* STAGE_LV_UP = "MERGE_GAME_STAGE_LV_UP";
    static constexpr const char* WORKER_START = "MERGE_GAME_WORKER_START";
    static constexpr const char* WORKER_FINISH = "MERGE_GAME_WORKER_FINISH";
    static constexpr const char* BOOST_COIN_START = "MERGE_GAME_BOOST_COIN_START";
    static constexpr const char* BOOST_COIN_FINISH = "MERGE_GAME_BOOST_COIN_FINISH";
    static constexpr const char* GRID_TOUCH = "MERGE_GAME_GRID_TOUCH";
    static constexpr const char* TUTORIAL_END = "MERGE_GAME_TUTORIAL_END";
    static constexpr const char* BOOST = "MERGE_GAME_BOOST";
    static constexpr const char* EXPERT_GET = "MERGE_GAME_EXPERT_GET";
    static constexpr const char* CITY_LVUP = "MERGE_GAME_CITY_LVUP";
    // The text says OBJECT_POP although the constant is just POP, so search for both.
    static constexpr const char* POP = "MERGE_GAME_OBJECT_POP";
    static constexpr const char* BOX_FULL = "MERGE_GAME_BOX_FULL";
    static constexpr const char* SPACE_FULL = "MERGE_GAME_SPACE_FULL";

    // Parameter names.
    static constexpr const char* PARAM_MERGE_LEVEL = "merge_level";
    // The text carries a "merge_" that the constant's name leaves out.
    static constexpr const char* PARAM_STAGE_LEVEL = "merge_stage_level";
    static constexpr const char* PARAM_UNLOCK_INDEX = "unlock_index";
    static constexpr const char* PARAM_POSITION = "position";
};

}  // namespace qb
