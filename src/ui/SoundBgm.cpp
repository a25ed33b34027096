#include "ui/SoundBgm.h"

#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "ui/ModelSoundActive.h"

namespace qb {

namespace {

engine::MusicSource& Music() {
    return engine::Engine::Current().Audio().Music();
}

}  // namespace

void SoundBgm::SingletonAwake() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
}

void SoundBgm::Start() {
    auto& model = Models::GetModel<ModelSoundActive>();
    SetState(model.ActiveState());
    // The model may outlive this player (or go first, with its scene): the handler checks a flag
    // this player clears when it goes, instead of reaching back into a registry at teardown.
    model.OnValueChanged.Connect([this, alive = alive_](SoundState s) {
        if (*alive)
            SetState(s);
    });
}

void SoundBgm::OnDestroy() {
    *alive_ = false;
}

void SoundBgm::SetState(SoundState state) {
    if (state == SoundState::On)
        Play();
    else
        Stop(false);
}

void SoundBgm::Play() {
    if (Music().CurrentClip() != kClip || !Music().IsPlaying())
        Music().Play(kClip, true);
    level_ = 0.0f;
    Music().SetVolume(0.0f);
    fade_ = Fade::In;
    destroyAfterFade_ = false;
}

void SoundBgm::Stop(bool isDestory) {
    if (isDestory && Music().Volume() <= 0.0f) {
        engine::Engine::Current().Destroy(&Object());
        return;
    }
    // A fade-in cut short fades out from where it got to.
    if (fade_ != Fade::In)
        level_ = 1.0f;
    fade_ = Fade::Out;
    destroyAfterFade_ = isDestory;
}

void SoundBgm::Update() {
    if (fade_ == Fade::None)
        return;
    const float step = engine::Engine::Current().Time().deltaTime / fadeTime;
    if (fade_ == Fade::In) {
        level_ += step;
        if (level_ >= 1.0f) {
            level_ = 1.0f;
            fade_ = Fade::None;
        }
        Music().SetVolume(level_ * volume);
        return;
    }
    level_ -= step;
    if (level_ > 0.0f) {
        Music().SetVolume(level_ * volume);
        return;
    }
    level_ = 0.0f;
    fade_ = Fade::None;
    // The source keeps running silently, so a later fade-in resumes the loop without a restart.
    Music().SetVolume(0.0f);
    if (destroyAfterFade_)
        engine::Engine::Current().Destroy(&Object());
}

}  // namespace qb
