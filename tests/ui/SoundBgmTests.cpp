/*
 * Checks that the music player follows the sound model. The channel stays at zero while nothing is
 * selected, ramps up once the model turns on and ramps down again when it turns off. Time moves in
 * frames, and the volume is read inside the ramp and after it.
 */
#include "UiTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "ui/SoundBgm.h"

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
    // Fifteen frames fall inside the half-second ramp; twenty more make 35, past its end at 30.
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

}  // namespace

}  // namespace qb::uitest
