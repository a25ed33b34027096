#pragma once

namespace qb {

// Keys of the drawing extras' popups; each value equals its name.
struct ExtrasPopUpKeys {
    static constexpr const char* STAGE_LIST = "STAGE_LIST";
    static constexpr const char* COLLECTION = "COLLECTION";
    static constexpr const char* SKIN_GET = "SKIN_GET";
};

}  // namespace qb
