/*
 * Runs the audio system on the SDL output, first with whatever device the machine offers and then
 * with the dummy driver. The second test writes a short clip, plays it and polls until the voice
 * is used up. The driver variable is set before that system is created and restored after it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/WavFile.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/SdlAudioOutput.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioSystem;
using enginetest::WriteWav;

constexpr int kRate = 48000;

TEST(AudioSystemDevice, AskingForADeviceWorksWithOrWithoutSoundHardware) {
    AudioSystem audio(engine::SdlAudioOutput::Factory());
    audio.PlayOneShot("nowhere");
    audio.Music().Play("nowhere", true);
    // Neither clip was ever created by the test, yet both requests must be recorded.
    EXPECT_EQ(audio.PlayedClips().size(), 1u);
    EXPECT_EQ(audio.Music().CurrentClip(), "nowhere");
}

// SDL's dummy output pulls the mix on its own thread at the real rate, like a sound card.
TEST(AudioSystemDevice, AnOpenDeviceConsumesVoicesOnItsOwnThread) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied now because setenv may invalidate the pointer; afterwards `previous` only tells
    // whether the variable was set.
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path root =
        fs::temp_directory_path() / ("qb_audio_device_" + std::to_string(::getpid()));
    fs::create_directories(root / "sounds");
    WriteWav(root / "sounds" / "tap.wav", 2, kRate, std::vector<std::int16_t>(4800 * 2, 16384));
    {
        AudioSystem audio(engine::SdlAudioOutput::Factory());
        audio.SetAssetsRoot(root);
        ASSERT_TRUE(audio.DeviceOpen());
        audio.PlayOneShot("tap");
        // 0.1 s of sound; allow generous slack for a loaded machine.
        for (int i = 0; i < 300 && audio.ActiveVoiceCount() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop gives up after about 3 seconds, so a stalled output fails here instead of
        // hanging.
        EXPECT_EQ(audio.ActiveVoiceCount(), 0u);
    }
    if (previous) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
