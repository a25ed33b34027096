#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {
constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz
}  // namespace

SdlAudioOutput::SdlAudioOutput(Mixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no audio subsystem, continuing silently (") + SDL_GetError() +
                  ")");
        return;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware wants, so the callback can
    // always write the mixer's own format.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Info(std::string("audio: no output device, continuing silently (") + SDL_GetError() +
                  ")");
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("audio: output opened on driver ") + (driver ? driver : "?"));
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for a running callback, so the mixer outlives every call into it.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* user, std::uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    const int frames = length / static_cast<int>(sizeof(float) * AudioClip::kChannels);
    self->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

AudioOutputFactory SdlAudioOutput::Factory() {
    return [](Mixer& mixer) -> std::unique_ptr<AudioOutput> {
        return std::make_unique<SdlAudioOutput>(mixer);
    };
}

}  // namespace engine
