#pragma once

#include <memory>

#include "core/SingletonComponent.h"
#include "ui/SoundState.h"

namespace qb {

class Models;

// The merge mode's music player, made once per game and kept across scenes. It follows the sound
// model: music fades in over half a second when the model turns On and fades out when it turns
// anything else. Until the merge mode first copies the switch (NotSelected) it stays silent and
// leaves the drawing mode's music alone.
class SoundBgm : public SingletonComponent<SoundBgm> {
public:
    static constexpr float fadeTime = 0.5f;
    static constexpr const char* kClip = "bgm";

    float volume = 0.25f;

    void SetState(SoundState state);
    void Play();
    // Fades out and keeps the source running silently; `isDestory` removes the player instead.
    void Stop(bool isDestory);
    bool Fading() const { return fade_ != Fade::None; }
    // This player's share of the music channel.
    float Volume() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    void Connect();
    void FollowModel();

    enum class Fade { None, In, Out };

    Fade fade_ = Fade::None;
    float level_ = 0.0f;
    bool destroyAfterFade_ = false;
    bool started_ = false;  // played at least once
    SoundState followed_ = SoundState::NotSelected;
    const Models* registry_ = nullptr;  // the registry whose model is followed; compared only
};

}  // namespace qb
