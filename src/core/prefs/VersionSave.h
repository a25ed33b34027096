#pragma once

#include <string>
#include <string_view>

namespace qb {

// The application version last seen on this device, in the preferences store.
class VersionSave {
public:
    static constexpr const char* versionSaveKey = "VERSION_SAVE";

    // "0.7.4" → 704, "1.2.3" → 10203: each dot-separated part, a decimal integer, is folded in as
    // two more decimal digits. A part that is not a plain decimal number, or a result that does not
    // fit an int, throws std::invalid_argument.
    static int GetVersionNum(std::string_view text);

    // The version text of this build.
    static std::string ApplicationVersion();
    static int NowVersion();

    static void Save();
    // The stored version as a number; this build's version before the first Save().
    static int Load();
    static bool IsFirstPlay();
};

}  // namespace qb
