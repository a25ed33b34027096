#pragma once

#include <memory>

#include "core/SingletonComponent.h"
#include "ui/SoundState.h"

namespace qb {

// The merge mode's music player. It follows the sound model: music fades in over half a second
// when the model turns On and fades out when it turns anything else.
class SoundBgm : public SingletonComponent<SoundBgm> {
public:
    static constexpr float fadeTime = 0.5f;
    static constexpr const char* kClip = "bgm";

    float volume = 0.25f;

    void SetState(SoundState state);
    void Play();
    // Fades out; `isDestory` also removes the player at the end (at once when already faded).
    void Stop(bool isDestory);
    bool Fading() const { return fade_ != Fade::None; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void SingletonAwake() override;

private:
    enum class Fade { None, In, Out };

    Fade fade_ = Fade::None;
    float level_ = 0.0f;
    bool destroyAfterFade_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qb
