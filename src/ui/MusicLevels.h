#pragma once

#include <string_view>

namespace qb {

// The engine has one music channel, but two players feed it: the drawing mode's music (the
// settings manager's source, muted by the sound switch at once) and the merge mode's player
// (which fades with the sound model). Each keeps its own level as a named audio parameter, and
// the channel plays at the louder of the two, so one player fading out never silences the other.
class MusicLevels {
public:
    static constexpr const char* kSettings = "MusicLevel.Settings";
    static constexpr const char* kSoundBgm = "MusicLevel.SoundBgm";
    static constexpr const char* kClip = "bgm";

    // Stores the player's level (clamped to [0, 1]) and sets the channel to the louder level.
    static void Set(std::string_view player, float level);
    static float Get(std::string_view player);
    // Starts the looping track unless it already runs, so a second player never restarts it.
    static void EnsurePlaying();
};

}  // namespace qb
