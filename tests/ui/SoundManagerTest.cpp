/*
 * Checks when the effects player lets a clip through and at which pitch. Play requests pass only
 * while the sound model is on, and the audio system's list of played clips serves as the record.
 * The pitch is read back from the audio system's "Pitch" value after each call.
 */
#include <filesystem>

#include "UiTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "ui/SoundManager.h"

namespace qb::uitest {

namespace {

class SoundManagerTest : public UiTest {
protected:
    SoundManager* MakeManager() {
        return engine_.CreateObject("SoundManager")->AddComponent<SoundManager>();
    }
    const std::vector<std::string>& Played() { return engine_.Audio().PlayedClips(); }
};

TEST_F(SoundManagerTest, SilentBeforeTheMergeModeCopiedTheSwitch) {
    SoundManager* sounds = MakeManager();
    // The plain call and the forms with a float and an integer must all respect the model, which
    // is still NotSelected.
    sounds->Play("coin");
    sounds->Play("coin", 1.5f);
    sounds->Play("coin", 3);
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, PlaysOnceTheModelIsOnAndStopsWhenOff) {
    SoundManager* sounds = MakeManager();
    auto& model = Models::GetModel<ModelSoundActive>();
    model.SetActive(true);
    sounds->Play("coin");
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played().back(), "coin");
    model.SetActive(false);
    sounds->Play("coin");
    // The list keeps earlier clips, so a size still at 1 means that the second request was
    // dropped.
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundManagerTest, MissingNamePlaysNothing) {
    SoundManager* sounds = MakeManager();
    Models::GetModel<ModelSoundActive>().SetActive(true);
    sounds->Play("no_such_sound");
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, PitchIndexPicksFromTheListAndClampsPastTheEnd) {
    SoundManager* sounds = MakeManager();
    sounds->SetPitchList({1.0f, 1.25f, 1.5f});
    Models::GetModel<ModelSoundActive>().SetActive(true);
    struct Case {
        int index;
        float pitch;
    };
    // Indices outside the list take its nearest end: 9 uses the last of the three entries, 1.5,
    // and -3 uses the first, 1.0.
    for (Case c : {Case{0, 1.0f}, Case{1, 1.25f}, Case{2, 1.5f}, Case{9, 1.5f}, Case{-3, 1.0f}}) {
        sounds->Play("merge_pop", c.index);
        EXPECT_FLOAT_EQ(engine_.Audio().GetFloat("Pitch"), c.pitch) << "index " << c.index;
    }
    sounds->Play("merge_pop");
    EXPECT_FLOAT_EQ(engine_.Audio().GetFloat("Pitch"), 1.0f);
}

// Looks in the source tree, so a table entry whose wav file is renamed or missing fails here under
// its own name.
TEST_F(SoundManagerTest, EveryTableClipExistsOnDisk) {
    for (const SoundSet& s : SoundManager::DefaultSounds())
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QB_SOURCE_DIR) / "assets" /
                                            "sounds" / (s.Sound + ".wav")))
            << s.Name;
}

}  // namespace

}  // namespace qb::uitest
