/*
 * Checks the audio mixer by ear of arithmetic: known WAV files go in, and the mixed floats are
 * compared with levels and lengths worked out by hand. Each test gets a temporary asset folder and
 * an engine rooted there, plays clips by file name without the extension, and pulls frames through
 * Mix itself. Time therefore passes for a voice only as frames are pulled, and voices, music and
 * parameters carry over from one pull to the next within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioSystem;
using enginetest::WriteWav;

constexpr int kRate = 48000;

// Stereo clip holding one constant level (16384 = 0.5 after conversion to float).
std::vector<std::int16_t> Constant(int frames, std::int16_t level, int channels = 2) {
    // The vector counts samples, not frames: 4800 stereo frames need 9600 values, with left and
    // right interleaved.
    return std::vector<std::int16_t>(static_cast<std::size_t>(frames * channels), level);
}

std::vector<float> MixFrames(AudioSystem& audio, int frames) {
    // The fill of -99 exposes frames that Mix leaves unwritten: they would count as audible and
    // push the peak to 99.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, -99.0f);
    // Small blocks, as a device would ask for them, so state carries across calls.
    constexpr int kBlock = 256;
    // The last block may be short: 6000 frames are 23 blocks of 256 and one of 112. The offset is
    // doubled because each frame takes two floats.
    for (int done = 0; done < frames; done += kBlock)
        audio.Mix(out.data() + done * 2, std::min(kBlock, frames - done));
    return out;
}

// Number of stereo frames in which either channel is not silent.
int AudibleFrames(const std::vector<float>& mix) {
    // Compares with exact zero, which suits the constant-level clips. A clip with zero samples of
    // its own would be counted short.
    int count = 0;
    for (std::size_t f = 0; f < mix.size() / 2; ++f)
        if (mix[2 * f] != 0.0f || mix[2 * f + 1] != 0.0f)
            ++count;
    return count;
}

// Takes the largest magnitude over both channels, so negative samples count as well.
float Peak(const std::vector<float>& mix) {
    float peak = 0.0f;
    for (float s : mix)
        peak = std::max(peak, std::abs(s));
    return peak;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // The test's name and the process id go into the folder name, so tests running at the same
        // time in separate processes do not overwrite or delete each other's files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("qb_audio_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sounds");
        // 4800 frames at 48000 Hz last 0.1 s. The length and the 0.5 level are the base for most
        // expected numbers below.
        WriteWav(root_ / "sounds" / "tap.wav", 2, kRate, Constant(4800, 16384));
        WriteWav(root_ / "sounds" / "theme.wav", 2, kRate, Constant(1000, 13107));  // 0.4
        engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{.assetsRoot = root_});
    }
    ~AudioTest() override {
        // The engine goes first, so nothing is still using the folder when it is deleted. The
        // error_code form reports a failed delete instead of throwing, and an exception leaving a
        // destructor would end the whole test program.
        engine_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    AudioSystem& Audio() { return engine_->Audio(); }

    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AudioTest, OneShotMixesItsSamplesThenEnds) {
    Audio().PlayOneShot("tap");
    EXPECT_EQ(Audio().ActiveVoiceCount(), 1u);

    std::vector<float> mix = MixFrames(Audio(), 6000);
    EXPECT_FLOAT_EQ(mix[0], 0.5f);
    // Index 2 * 4799 + 1 is the right channel of the clip's last frame, so the clip plays to its
    // very end.
    EXPECT_FLOAT_EQ(mix[2 * 4799 + 1], 0.5f);
    EXPECT_EQ(AudibleFrames(mix), 4800);
    EXPECT_EQ(Audio().ActiveVoiceCount(), 0u);
    EXPECT_EQ(Peak(MixFrames(Audio(), 512)), 0.0f);
}

TEST_F(AudioTest, OverlappingOneShotsAddUpAndClip) {
    Audio().PlayOneShot("tap", 0.5f);
    Audio().PlayOneShot("tap", 0.5f);
    // Two voices at 0.5 * 0.5 each add up to 0.5. Only 16 of their 4800 frames are used here, so
    // both still sound in the next mix.
    EXPECT_FLOAT_EQ(MixFrames(Audio(), 16)[0], 0.5f);

    for (int i = 0; i < 3; ++i)
        Audio().PlayOneShot("tap");
    EXPECT_FLOAT_EQ(MixFrames(Audio(), 16)[0], 1.0f);  // 0.5 + 1.5, limited to full scale
}

TEST_F(AudioTest, VolumeMasterAndMuteScaleTheOutput) {
    struct Case {
        float volume;
        float master;
        bool muted;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, false, 0.5f},  {0.0f, 1.0f, false, 0.0f}, {0.5f, 1.0f, false, 0.25f},
        {1.0f, 0.5f, false, 0.25f}, {1.0f, 1.0f, true, 0.0f},  {1.0f, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "volume " << c.volume << " master " << c.master << " muted " << c.muted);
        // Master and mute persist between cases, so both are set every time.
        Audio().SetMasterVolume(c.master);
        Audio().SetMuted(c.muted);
        Audio().PlayOneShot("tap", c.volume);
        // 6000 frames outlast the 4800-frame clip, which leaves no voice behind to add to the next
        // case's peak.
        std::vector<float> mix = MixFrames(Audio(), 6000);
        EXPECT_NEAR(Peak(mix), c.expected, 1e-6f);
        EXPECT_EQ(Audio().ActiveVoiceCount(), 0u) << "a silenced voice still plays out";
    }
}

TEST_F(AudioTest, PitchChangesHowLongAClipPlays) {
    struct Case {
        float pitchParameter;
        float pitchArgument;
        int expectedFrames;
    };
    // The parameter and the argument multiply: 2.0 and 2.0 play at four times the speed, so 4800
    // frames shrink to 1200.
    const Case cases[] = {
        {1.0f, 1.0f, 4800}, {2.0f, 1.0f, 2400}, {0.5f, 1.0f, 9600},
        {1.0f, 2.0f, 2400}, {2.0f, 2.0f, 1200},
    };
    EXPECT_FLOAT_EQ(Audio().GetFloat("Pitch"), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "parameter " << c.pitchParameter << " argument " << c.pitchArgument);
        Audio().SetFloat("Pitch", c.pitchParameter);
        EXPECT_FLOAT_EQ(Audio().GetFloat("Pitch"), c.pitchParameter);
        Audio().PlayOneShot("tap", 1.0f, c.pitchArgument);
        // 12000 frames leave room for the longest case, 9600. One frame of slack allows for
        // rounding at the clip's end.
        EXPECT_NEAR(AudibleFrames(MixFrames(Audio(), 12000)), c.expectedFrames, 1);
    }
}

TEST_F(AudioTest, PitchChangeReachesAVoiceAlreadyPlaying) {
    Audio().PlayOneShot("tap");
    int first = AudibleFrames(MixFrames(Audio(), 2400));  // half the clip at normal speed
    Audio().SetFloat("Pitch", 2.0f);
    // 2400 source frames remain and are read two at a time, giving 1200. A pitch fixed when the
    // voice started would give 2400.
    int rest = AudibleFrames(MixFrames(Audio(), 4800));
    EXPECT_EQ(first, 2400);
    EXPECT_NEAR(rest, 1200, 1);
}

TEST_F(AudioTest, SlowPlaybackInterpolatesBetweenSamples) {
    WriteWav(root_ / "sounds" / "ramp.wav", 2, kRate, {0, 0, 8192, 8192, 16384, 16384});
    Audio().SetFloat("Pitch", 0.5f);
    Audio().PlayOneShot("ramp");
    std::vector<float> mix = MixFrames(Audio(), 8);
    // At half speed the read position moves 0.5 per frame, so the second output lies midway
    // between 0 and 0.25, at 0.125. Position 2.5 has no following sample and holds the last one,
    // and after 3 / 0.5 = 6 frames the voice is silent.
    const float expectedLeft[] = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.5f, 0.0f, 0.0f};
    for (int f = 0; f < 8; ++f) {
        EXPECT_NEAR(mix[2 * f], expectedLeft[f], 1e-6f) << "frame " << f;
        EXPECT_EQ(mix[2 * f], mix[2 * f + 1]) << "frame " << f;
    }
}

TEST(AudioClipSamples, StoredSixteenBitSamplesClampAndReadBackAsMixerFloats) {
    struct Case {
        float in;
        std::int16_t stored;
    };
    // Full scale is 32768, so 0.5 becomes 16384. Positive 1.0 would need 32768, one more than 16
    // bits can hold, and is stored as 32767, while -1.0 fits exactly. A quarter of one step rounds
    // to 0.
    const Case cases[] = {{0.0f, 0},       {0.5f, 16384}, {-0.5f, -16384}, {1.0f, 32767},
                          {-1.0f, -32768}, {1.7f, 32767}, {-3.0f, -32768}, {0.25f / 32768, 0}};
    for (const Case& c : cases) {
        engine::AudioClip clip;
        clip.samples = {engine::AudioClip::ToStored(c.in)};
        EXPECT_EQ(clip.samples[0], c.stored) << c.in;
        // Compared with the clamped input, since values beyond full scale cannot come back. The
        // tolerance is one storage step, just what 1.0 loses.
        EXPECT_NEAR(clip.Sample(0, 0), std::clamp(c.in, -1.0f, 1.0f), 1.0f / 32768) << c.in;
    }
}

TEST_F(AudioTest, OtherFormatsAreConvertedToStereoAtTheMixerRate) {
    WriteWav(root_ / "sounds" / "mono24k.wav", 1, 24000, Constant(2400, 16384, 1));
    auto clip = Audio().Clips().Get("mono24k");
    ASSERT_NE(clip, nullptr);
    // 2400 frames at 24000 Hz last 0.1 s, which is 4800 frames at the mixer's 48000, give or take
    // one percent.
    EXPECT_NEAR(static_cast<double>(clip->Frames()), 4800.0, 48.0);
    // The middle is sampled to keep away from any effect of the conversion at the clip's edges.
    const std::size_t mid = clip->Frames() / 2;
    EXPECT_NEAR(clip->Sample(mid, 0), 0.5f, 0.01f);
    EXPECT_EQ(clip->Sample(mid, 0), clip->Sample(mid, 1));
}

TEST_F(AudioTest, SidesThatDifferStayStereoAndAlikeSidesAreKeptOnceButPlayOnBoth) {
    // The sides differ only from the second frame on: one frame is not enough to keep one side.
    WriteWav(root_ / "sounds" / "wide.wav", 2, kRate, {8192, 8192, 16384, -8192, 16384, -8192});
    auto wide = Audio().Clips().Get("wide");
    auto tap = Audio().Clips().Get("tap");
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(wide->channels, 2);
    EXPECT_EQ(wide->Frames(), 3u);
    // tap.wav was written with two equal channels, so 9600 values in the file are kept as 4800.
    // Frames() must still report 4800, as playing length depends on it.
    EXPECT_EQ(tap->channels, 1);
    EXPECT_EQ(tap->Frames(), 4800u);
    EXPECT_EQ(tap->samples.size(), 4800u);

    Audio().PlayOneShot("wide");
    // Four frames use up the three of wide, so the mix after this one holds tap alone.
    std::vector<float> mix = MixFrames(Audio(), 4);
    EXPECT_FLOAT_EQ(mix[0], 0.25f);
    EXPECT_FLOAT_EQ(mix[1], 0.25f);
    EXPECT_FLOAT_EQ(mix[2], 0.5f);
    EXPECT_FLOAT_EQ(mix[3], -0.25f);
    Audio().PlayOneShot("tap");
    mix = MixFrames(Audio(), 2);
    EXPECT_FLOAT_EQ(mix[0], 0.5f);
    EXPECT_FLOAT_EQ(mix[1], 0.5f);
}

TEST_F(AudioTest, LoopingMusicKeepsPlayingAndItsVolumeScalesTheOutput) {
    engine::MusicSource& music = Audio().Music();
    EXPECT_FALSE(music.IsPlaying());
    music.Play("theme", true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.CurrentClip(), "theme");

    std::vector<float> mix = MixFrames(Audio(), 3500);  // three and a half loops
    // Every frame is audible across the 1000-frame seams, so looping leaves no gap.
    EXPECT_EQ(AudibleFrames(mix), 3500);
    EXPECT_NEAR(Peak(mix), 0.4f, 1e-4f);
    EXPECT_TRUE(music.IsPlaying());

    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
    EXPECT_NEAR(Peak(MixFrames(Audio(), 2000)), 0.2f, 1e-4f);
    // Volume is limited to 1.0 at the top, so a larger request cannot amplify the clip.
    music.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // An explicit stop forgets the clip's name, whereas music that runs out by itself keeps it.
    EXPECT_EQ(music.CurrentClip(), "");
    EXPECT_EQ(Peak(MixFrames(Audio(), 512)), 0.0f);
}

TEST_F(AudioTest, MusicPlayedOnceEndsButRemembersItsClip) {
    Audio().Music().Play("theme", false);
    std::vector<float> mix = MixFrames(Audio(), 1500);
    EXPECT_EQ(AudibleFrames(mix), 1000);
    EXPECT_FALSE(Audio().Music().IsPlaying());
    EXPECT_EQ(Audio().Music().CurrentClip(), "theme");
}

TEST_F(AudioTest, MissingOrBrokenClipsLogOnceAndPlayNothing) {
    { std::ofstream(root_ / "sounds" / "broken.wav") << "not a wave file at all"; }
    for (const char* name : {"nowhere", "broken"}) {
        SCOPED_TRACE(name);
        const std::size_t errorsBefore = engine::Log::ErrorCount();
        Audio().PlayOneShot(name);
        Audio().PlayOneShot(name);
        Audio().Music().Play(name, true);
        // Three requests for one name, two as one-shots and one as music, add a single error. The
        // failure is thus remembered per clip and shared by both ways of playing.
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore + 1);
        bool named = false;
        for (const auto& line : engine::Log::Recent())
            if (line.level == "error" && line.text.find(name) != std::string::npos)
                named = true;
        EXPECT_TRUE(named) << "the error names the clip";
        EXPECT_EQ(Audio().ActiveVoiceCount(), 0u);
        EXPECT_FALSE(Audio().Music().IsPlaying());
        EXPECT_EQ(Peak(MixFrames(Audio(), 512)), 0.0f);
    }
}

TEST_F(AudioTest, PlayedClipsRecordsEveryRequestInOrder) {
    Audio().PlayOneShot("tap");
    Audio().PlayOneShot("nowhere");
    Audio().SetMuted(true);
    Audio().PlayOneShot("tap", 0.0f);
    // The list holds what was asked for, not what was heard: a missing clip and a muted request at
    // zero volume are both entered.
    EXPECT_EQ(Audio().PlayedClips(), (std::vector<std::string>{"tap", "nowhere", "tap"}));
}

TEST_F(AudioTest, ParametersKeepTheirValuesAndUnknownOnesFallBack) {
    Audio().SetFloat("Reverb", 0.3f);
    EXPECT_FLOAT_EQ(Audio().GetFloat("Reverb"), 0.3f);
    // The second argument is what comes back for a name that was never set.
    EXPECT_FLOAT_EQ(Audio().GetFloat("Unknown", -1.0f), -1.0f);
}

}  // namespace
