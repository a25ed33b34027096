#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "ui/SoundSet.h"

namespace qb {

// The sound-effect player of the merge mode. It follows the sound model, not the switch: until
// the merge mode has copied the switch once (state NotSelected) every effect is silent.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    // The mixer parameter the effect pitch is written to.
    static constexpr const char* kPitchParameter = "Pitch";

    // Resets the pitch to 1 and plays at the source's current pitch.
    void Play(std::string_view name);
    void Play(std::string_view name, float pitch);
    // A pitch from the list; an index past its end uses the last entry.
    void Play(std::string_view name, int pitchIdx);
    // An effect of the drawing mode: it follows the sound switch of the settings, which is the
    // drawing mode's own, rather than the merge mode's sound model.
    void PlayBySwitch(std::string_view name);

    void SetSounds(std::vector<SoundSet> sounds) { sounds_ = std::move(sounds); }
    void SetPitchList(std::vector<float> pitches) { pitchList_ = std::move(pitches); }
    const std::vector<SoundSet>& Sounds() const { return sounds_; }
    const std::vector<float>& PitchList() const { return pitchList_; }

    // The table every game object gets: the merge mode's names and the icon effects'.
    static std::vector<SoundSet> DefaultSounds();
    // A rising major scale over one octave, for chains of merges.
    static std::vector<float> DefaultPitchList();

protected:
    void SingletonAwake() override;

private:
    void PlayClip(std::string_view name, float pitch);
    static bool SoundOn();

    std::vector<SoundSet> sounds_ = DefaultSounds();
    std::vector<float> pitchList_ = DefaultPitchList();
    float sourcePitch_ = 1.0f;
};

}  // namespace qb
