#include "ui/SoundBgm.h"

#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "ui/ModelSoundActive.h"
#include "ui/MusicLevels.h"

namespace qb {

void SoundBgm::SingletonAwake() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
}

void SoundBgm::Start() {
    // Silent until the model says On: the channel plays at the louder of the players' levels.
    MusicLevels::Set(MusicLevels::kSoundBgm, 0.0f);
    if (Models::HasModel<ModelSoundActive>())
        Connect();
}

void SoundBgm::Connect() {
    registry_ = Models::Instance();
    auto& model = Models::GetModel<ModelSoundActive>();
    // The model may outlive this player (or go first, with its scene): the handler checks a flag
    // this player clears when it goes, instead of reaching back into a registry at teardown.
    model.OnValueChanged.Connect([this, self = engine::HandleOf(this)](SoundState s) {
        if (self.Get())
            SetState(s);
    });
    SetState(model.ActiveState());
}

void SoundBgm::OnDestroy() {
    if (IsInstance())
        MusicLevels::Set(MusicLevels::kSoundBgm, 0.0f);
}

void SoundBgm::SetState(SoundState state) {
    followed_ = state;
    if (state == SoundState::On)
        Play();
    else
        Stop(false);
}

void SoundBgm::Play() {
    MusicLevels::EnsurePlaying();
    level_ = 0.0f;
    MusicLevels::Set(MusicLevels::kSoundBgm, 0.0f);
    fade_ = Fade::In;
    destroyAfterFade_ = false;
    started_ = true;
}

void SoundBgm::Stop(bool isDestory) {
    // The player's level never reaches 1 (it tops out at `volume`), so a stop that removes the
    // player does so at once; only a plain stop fades.
    if (isDestory && Volume() != 1.0f) {
        engine::Engine::Current().Destroy(&Object());
        return;
    }
    // A player that never played has nothing to fade: the channel it shares stays as it is.
    if (!started_)
        return;
    // A fade-in cut short fades out from where it got to.
    if (fade_ != Fade::In)
        level_ = 1.0f;
    fade_ = Fade::Out;
    destroyAfterFade_ = isDestory;
}

float SoundBgm::Volume() const {
    return MusicLevels::Get(MusicLevels::kSoundBgm);
}

void SoundBgm::Update() {
    FollowModel();
    if (fade_ == Fade::None)
        return;
    const float step = engine::Engine::Current().Time().deltaTime / fadeTime;
    if (fade_ == Fade::In) {
        level_ += step;
        if (level_ >= 1.0f) {
            level_ = 1.0f;
            fade_ = Fade::None;
        }
        MusicLevels::Set(MusicLevels::kSoundBgm, level_ * volume);
        return;
    }
    level_ -= step;
    if (level_ > 0.0f) {
        MusicLevels::Set(MusicLevels::kSoundBgm, level_ * volume);
        return;
    }
    level_ = 0.0f;
    fade_ = Fade::None;
    // The source keeps running silently, so a later fade-in resumes the loop without a restart.
    MusicLevels::Set(MusicLevels::kSoundBgm, 0.0f);
    if (destroyAfterFade_)
        engine::Engine::Current().Destroy(&Object());
}

// The player outlives scenes and their registries: a registry it has not heard from (a new
// scene's) is connected here, and a state change it missed is caught up, one frame late at most.
// Only a registry that exists is looked at: asking for a model would create one in any scene.
void SoundBgm::FollowModel() {
    Models* registry = Models::Instance();
    if (!registry)
        return;
    if (registry != registry_) {
        if (Models::HasModel<ModelSoundActive>())
            Connect();
        return;
    }
    if (!Models::HasModel<ModelSoundActive>())
        return;
    const SoundState state = Models::GetModel<ModelSoundActive>().ActiveState();
    if (state != followed_)
        SetState(state);
}

}  // namespace qb
