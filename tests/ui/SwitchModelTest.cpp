/*
 * Checks the three-state sound and vibration models: what they hold on a fresh install, when they
 * notify listeners and how they are stored as numbers in the prefs.
 */
#include <vector>

#include "UiTestSupport.h"

namespace qb::uitest {

namespace {

using SwitchModelTest = UiTest;

TEST_F(SwitchModelTest, FreshInstallIsNotSelected) {
    EXPECT_EQ(Models::GetModel<ModelSoundActive>().ActiveState(), SoundState::NotSelected);
    EXPECT_EQ(Models::GetModel<ModelVibrationActive>().ActiveState(), VibrationState::NotSelected);
}

TEST_F(SwitchModelTest, SetActiveNotifiesOnlyOnChange) {
    ModelSoundActive model;
    model.Load();
    std::vector<SoundState> seen;
    model.OnValueChanged.Connect([&](SoundState s) { seen.push_back(s); });
    model.SetActive(true);
    model.SetActive(true);
    model.SetActive(false);
    // Three calls give two notifications, because the repeated SetActive(true) changes nothing.
    EXPECT_EQ(seen, (std::vector<SoundState>{SoundState::On, SoundState::Off}));
    EXPECT_EQ(model.ActiveState(), SoundState::Off);
}

TEST_F(SwitchModelTest, SavedStateSurvivesANewModelUnderItsOwnKey) {
    {
        // The inner scope ends the first model's life before the second loads, so the state can
        // only travel through the prefs.
        ModelVibrationActive model;
        model.Load();
        model.SetActive(false);
        model.Save();
    }
    // The fallback of -1 is no valid state, so a missing key cannot pass for the stored 2, which
    // is Off.
    EXPECT_EQ(Prefs().GetInt("VIBRATION_ACTIVE", -1), 2);
    ModelVibrationActive reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.ActiveState(), VibrationState::Off);
}

TEST_F(SwitchModelTest, StoredNumbersOutsideTheStatesReadAsNotSelected) {
    struct Case {
        int stored;
        SoundState expected;
    };
    for (Case c :
         {Case{0, SoundState::NotSelected}, Case{1, SoundState::On}, Case{2, SoundState::Off},
          Case{3, SoundState::NotSelected}, Case{-1, SoundState::NotSelected}}) {
        // Stored numbers may be anything; those other than 1 and 2 fall back to NotSelected.
        Prefs().SetInt("SOUND_ACTIVE", c.stored);
        ModelSoundActive model;
        model.Load();
        EXPECT_EQ(model.ActiveState(), c.expected) << "stored " << c.stored;
    }
}

}  // namespace

}  // namespace qb::uitest
