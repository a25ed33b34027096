#include "UiTestSupport.h"
#include "core/prefs/SoundActive.h"
#include "engine/audio/AudioSystem.h"
#include "ui/MusicLevels.h"
#include "ui/SoundBgm.h"
#include "ui/SoundManager.h"
#include "ui/SwitchModelSync.h"

namespace qb::uitest {

namespace {

class SoundBgmTest : public UiTest {
protected:
    SoundBgm* MakeBgm() {
        auto* bgm = engine_.CreateObject("SoundBgm")->AddComponent<SoundBgm>();
        Step();
        return bgm;
    }
    float Volume() { return engine_.Audio().Music().Volume(); }
};

TEST_F(SoundBgmTest, NotSelectedModelLeavesTheMusicSilent) {
    MakeBgm();
    Step(40);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(SoundBgmTest, TurningOnFadesInOverHalfASecond) {
    SoundBgm* bgm = MakeBgm();
    Models::GetModel<ModelSoundActive>().SetActive(true);
    EXPECT_EQ(engine_.Audio().Music().CurrentClip(), "bgm");
    Step(15);
    EXPECT_GT(Volume(), 0.0f);
    EXPECT_LT(Volume(), bgm->volume);
    Step(20);
    EXPECT_FLOAT_EQ(Volume(), bgm->volume);
}

TEST_F(SoundBgmTest, TurningOffFadesOutAndKeepsThePlayer) {
    MakeBgm();
    Models::GetModel<ModelSoundActive>().SetActive(true);
    Step(40);
    Models::GetModel<ModelSoundActive>().SetActive(false);
    Step(15);
    EXPECT_GT(Volume(), 0.0f);
    Step(20);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    EXPECT_NE(SoundBgm::Instance(), nullptr);
}

TEST_F(SoundBgmTest, StopThatRemovesThePlayerTakesItsShareOfTheChannel) {
    SoundBgm* bgm = MakeBgm();
    Models::GetModel<ModelSoundActive>().SetActive(true);
    Step(40);
    bgm->Stop(true);
    Step();
    EXPECT_EQ(SoundBgm::Instance(), nullptr);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

// The drawing music shares the channel: a player that never played must not fade it out, and its
// own fade-out must not take the drawing music down with it.
TEST_F(SoundBgmTest, TheMergePlayerLeavesTheDrawingMusicAlone) {
    MusicLevels::EnsurePlaying();
    MusicLevels::Set(MusicLevels::kSettings, 0.25f);
    MakeBgm();
    Step(40);
    EXPECT_FLOAT_EQ(Volume(), 0.25f);
    Models::GetModel<ModelSoundActive>().SetActive(true);
    Step(40);
    Models::GetModel<ModelSoundActive>().SetActive(false);
    Step(40);
    EXPECT_FLOAT_EQ(Volume(), 0.25f);
    EXPECT_TRUE(engine_.Audio().Music().IsPlaying());
}

// Sound switched off, then the merge mode opens: the model turns Off, the music fades out over
// half a second and the effects stop.
TEST_F(SoundBgmTest, OpeningTheMergeModeWithSoundOffFadesOutAndSilencesEffects) {
    auto* effects = engine_.CreateObject("SoundManager")->AddComponent<SoundManager>();
    SoundBgm* bgm = MakeBgm();
    SwitchModelSync::CopySwitchesToModels();
    EXPECT_TRUE(SwitchModelSync::MergeModeOpenedOnce());
    Step(40);
    ASSERT_FLOAT_EQ(Volume(), bgm->volume);
    effects->Play("coin");
    ASSERT_EQ(engine_.Audio().PlayedClips().size(), 1u);

    SoundActive::SetValue(false);
    SwitchModelSync::CopySwitchesToModels();
    EXPECT_EQ(Models::GetModel<ModelSoundActive>().ActiveState(), SoundState::Off);
    Step(15);  // a quarter second: half way down
    EXPECT_NEAR(Volume(), bgm->volume / 2, 0.02f);
    Step(16);
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    effects->Play("coin");
    EXPECT_EQ(engine_.Audio().PlayedClips().size(), 1u);
}

// The player outlives scenes; a new scene brings a new registry, whose model it must follow.
TEST_F(SoundBgmTest, AfterTheRegistryIsReplacedItFollowsTheNewModel) {
    SoundBgm* bgm = MakeBgm();
    ASSERT_NE(Models::Instance(), nullptr);
    engine_.Destroy(&Models::Instance()->Object());
    Step();
    engine_.CreateObject("Models")->AddComponent<Models>();
    Step();
    Models::GetModel<ModelSoundActive>().SetActive(true);
    Step(40);
    EXPECT_FLOAT_EQ(Volume(), bgm->volume);
}

}  // namespace

}  // namespace qb::uitest
