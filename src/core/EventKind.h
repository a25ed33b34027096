/*
 * Gives raisers and listeners one shared spelling for event names. A constant passed to
 * GameEvents::Send is copied into GameEvent::Name, a std::string, so comparing Name with a
 * constant compares text. Comparing two of these raw pointers with == would compare addresses
 * instead.
 */
#pragma once

namespace qb {

// Names of the general game events the analytics sender recognises on the bus.
struct EventKind {
    static constexpr const char* READY = "READY";
    // The identifier and its text differ for START, COMPLETE, RETRY and REVIVE, whose texts carry
    // a GAME_ prefix; match on the constant, not on its identifier.
    static constexpr const char* START = "GAME_START";
    static constexpr const char* GAME_OVER = "GAME_OVER";
    static constexpr const char* COMPLETE = "GAME_COMPLETE";
    static constexpr const char* COMPLETE_INTER = "COMPLETE_INTER";
    static constexpr const char* RETRY = "GAME_RETRY";
    static constexpr const char* REVIVE = "GAME_REVIVE";
    static constexpr const char* SKIP_ON_READY = "SKIP_ON_READY";
    static constexpr const char* SKIP_ON_REWARD = "SKIP_ON_REWARD";
    static constexpr const char* NEXT = "NEXT";
    static constexpr const char* DAILY_RACE_ACCEPT = "DAILY_RACE_ACCEPT";
    static constexpr const char* DAILY_RACE_DENY = "DAILY_RACE_DENY";
    static constexpr const char* DAILY_RACE_END = "DAILY_RACE_END";
    static constexpr const char* CHALLENGE_UNLOCK = "CHALLENGE_UNLOCK";
    static constexpr const char* SKIN_SHOP_OPEN = "SKIN_SHOP_OPEN";
    static constexpr const char* SKIN_GET = "SKIN_GET";
    static constexpr const char* DAILY_MISSION_OPEN = "DAILY_MISSION_OPEN";
    static constexpr const char* DAILY_MISSION_COMPLETE = "DAILY_MISSION_COMPLETE";
    static constexpr const char* DAILY_MISSION_REWARD = "DAILY_MISSION_REWARD";
};

}  // namespace qb
