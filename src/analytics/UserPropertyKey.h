/*
 * Fixes the texts that name analytics properties and event parameters; there is no state and no
 * logic here, so callers use the constants directly. Identifier and text do not follow one
 * pattern: GAME_OVER_COUNT keeps its wording as game_over_count, while its first-session
 * counterpart is shortened to over_first_session. Take the text from the constant and do not
 * derive it from the identifier.
 */
#pragma once

namespace qb {

// Analytics property and parameter names of the user-property record. Only the four PARAM_
// names are sent (as event parameters); the others name the record's properties.
struct UserPropertyKey {
    static constexpr const char* START_COUNT = "start_count";
    static constexpr const char* COMPLETE_COUNT = "complete_count";
    static constexpr const char* GAME_OVER_COUNT = "game_over_count";
    static constexpr const char* RETRY_COUNT = "retry_count";
    static constexpr const char* REVIVE_COUNT = "revive_count";
    static constexpr const char* USED_ITEM_COUNT = "used_item_count";
    static constexpr const char* USED_CURRENCY_IN_GAME = "used_currency_in_game";
    static constexpr const char* LEVEL_MAX = "level_max";
    static constexpr const char* SESSIONS = "sessions";
    static constexpr const char* DAYS = "days";
    static constexpr const char* SEGMENT_ID = "segment_id";
    static constexpr const char* INTERS = "inters";
    static constexpr const char* INTERS_FIRST_SESSION = "inters_first_session";
    static constexpr const char* REWARDS = "rewards";
    static constexpr const char* REWARDS_FIRST_SESSION = "rewards_first_session";
    // The five first-session play counters drop the word count from their texts, unlike the totals
    // above: start_count becomes start_first_session.
    static constexpr const char* START_COUNT_FIRST_SESSION = "start_first_session";
    static constexpr const char* COMPLETES_COUNT_FIRST_SESSION = "comp_first_session";
    static constexpr const char* GAMEOVER_COUNT_FIRST_SESSION = "over_first_session";
    static constexpr const char* RETRY_COUNT_FIRST_SESSION = "retry_first_session";
    static constexpr const char* REVIVE_COUNT_FIRST_SESSION = "revive_first_session";
    static constexpr const char* PLATFORM = "platform";
    static constexpr const char* COUNTRY = "country";
    static constexpr const char* FIRST_OPEN_TIME = "first_open_time";
    static constexpr const char* USER_LTV = "user_ltv";
    static constexpr const char* USER_LTV_IAP = "user_ltv_iap";
    static constexpr const char* USER_LTV_IAA = "user_ltv_iaa";
    // The parameters form two pairs, a name with the count that belongs to it: mode_name with
    // mode_inter_count, and reward_name with specific_reward_count.
    static constexpr const char* PARAM_MODE_NAME = "mode_name";
    static constexpr const char* PARAM_MODE_INTER_COUNT = "mode_inter_count";
    static constexpr const char* PARAM_REWARD_NAME = "reward_name";
    static constexpr const char* PARAM_SPECIFIC_REWARD_COUNT = "specific_reward_count";
};

}  // namespace qb
