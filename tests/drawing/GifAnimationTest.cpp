/*
 * Tests the animated stage picture from file to screen: templates are registered from a folder,
 * the animation asks the game's loader for its GIF, takes over the decoded frames and plays them
 * over the picture. The fixture writes small GIFs into a folder of its own and leaves the loader
 * out, so each test decides whether there is one. Time passes only through Step, at 1/60 s a
 * frame, except where a network fetch has to fail in real time. Failures are checked through the
 * log, counted from a position noted beforehand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DrawingTestSupport.h"
#include "GifTestSupport.h"
#include "drawing/GifAnimation.h"
#include "drawing/GifLoader.h"
#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VideoPlayer.h"
#include "testkit/TempDirectory.h"

namespace drawingtest {
namespace {

// The index the next log line will get, or 0 for an empty log. Taking it before the action keeps
// older lines out of the count.
std::size_t LogEnd() {
    const auto lines = engine::Log::Recent();
    return lines.empty() ? 0 : lines.back().index + 1;
}

// Counts lines, not occurrences: the comparison adds 1 for a line that contains the text, however
// often.
int LogCount(const std::string& text, std::size_t since) {
    int n = 0;
    for (const auto& line : engine::Log::Recent(since))
        n += line.text.find(text) != std::string::npos;
    return n;
}

// A stage picture of 960 x 960 at (60, 400), a streaming-assets folder of its own and the
// game's loader reading from it. The test animation is an 8 x 8 screen whose two frames paint
// the rectangle (2, 4, 4, 2): red for 0.1 s, then green for 0.2 s.
class GifAnimationTest : public PointerTest {
protected:
    static constexpr const char* kPath = "gifanimation/006_After.gif";

    GifAnimationTest() {
        std::filesystem::create_directories(dir_.Path() / "gifanimation");
        // The last number of a frame is its delay in hundredths of a second, 10 for 0.1 s; the one
        // before it is an index into kGifColours.
        Write("006_After.gif", MakeGif(8, 8, {{2, 4, 4, 2, 1, 10}, {2, 4, 4, 2, 2, 20}}));
        picture = engine.CreateObject("picture");
        // Placed by its centre: 540 - 480 = 60 and 880 - 480 = 400 give the top-left corner.
        picture->Transform().Place({0, 0}, {540, 880}, {960, 960});
    }

    // Binary mode keeps the bytes as they are; text mode may rewrite line ends on some platforms
    // and spoil the GIF.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_.Path() / "gifanimation" / name, std::ios::binary) << bytes;
    }
    qb::GifLoader* AddLoader() {
        auto* loader = engine.CreateObject("GifLoader")->AddComponent<qb::GifLoader>();
        loader->streamingRoot = dir_.Path().string();
        return loader;
    }
    qb::GifAnimation* AddAnimation(const std::string& path = kPath) {
        engine::GameObject* o = qb::GifAnimation::Build(picture, "gifAniAfter", path);
        return o->GetComponent<qb::GifAnimation>();
    }
    // The colour the animation shows in the middle of its picture.
    static std::vector<int> ShownColour(const qb::GifAnimation& a) {
        // Before the first frame there are no pixels. The empty result then equals no colour, so a
        // comparison fails cleanly instead of reading a null pointer.
        const auto& pixels = a.Frames()->pixels;
        if (!pixels)
            return {};
        // Byte offset of the middle pixel, with rows stored one after another and four bytes per
        // pixel. In a 4 x 2 image that is row 1, column 2: (1 * 4 + 2) * 4 = 24.
        const std::size_t at = (static_cast<std::size_t>(pixels->Height() / 2) * pixels->Width() +
                                pixels->Width() / 2) *
                               4;
        const auto& rgba = pixels->Rgba();
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    testkit::TempDirectory dir_;
    engine::GameObject* picture = nullptr;
};

TEST_F(GifAnimationTest, PlaysItsGifThroughTheLoaderOverThePartItCovers) {
    qb::GifLoader* loader = AddLoader();
    qb::GifAnimation* a = AddAnimation();
    EXPECT_EQ(a->Clip(), nullptr) << "nothing is loaded before the first frame on screen";
    Step();
    ASSERT_NE(a->Clip(), nullptr);
    EXPECT_EQ(a->Clip()->frames.size(), 2u);
    EXPECT_EQ(loader->Url(), kPath);
    EXPECT_EQ(loader->nowState, qb::GifLoader::State::None) << "the frames were handed over";
    EXPECT_TRUE(loader->m_gifTextureList.empty());
    // One GIF pixel covers 960 / 8 = 120 canvas px, so the painted part starts at 60 + 2 * 120 =
    // 300 and 400 + 4 * 120 = 880 and measures 480 x 240.
    const engine::Rect at = a->Frames()->Object().Transform().ScreenRect();
    EXPECT_EQ((std::vector<float>{at.x, at.y, at.w, at.h}),
              (std::vector<float>{300, 880, 480, 240}))
        << "the GIF's screen stands for the picture: (2, 4, 4, 2) of 8 x 8";
    EXPECT_EQ(ShownColour(*a), kGifColours[1]);

    Step(6);  // 0.1 s
    EXPECT_EQ(a->Player()->FrameIndex(), 1);
    EXPECT_EQ(ShownColour(*a), kGifColours[2]);
    Step(12);  // 0.2 s: the loop starts over
    EXPECT_EQ(a->Player()->FrameIndex(), 0);
    EXPECT_EQ(ShownColour(*a), kGifColours[1]);

    // Moves on to the second frame first; otherwise a restart could not be told from a loop that
    // had merely paused.
    Step(6);
    ASSERT_EQ(a->Player()->FrameIndex(), 1);
    a->Object().SetActive(false);
    Step();
    a->Object().SetActive(true);
    // Checked before any further Step, so the rewind has to happen on activation itself and not a
    // frame later.
    EXPECT_EQ(a->Player()->FrameIndex(), 0) << "shown again, the loop starts from its beginning";
    const auto clip = a->Clip();
    Step();
    EXPECT_EQ(a->Clip(), clip) << "shown again, nothing is loaded again";
}

TEST_F(GifAnimationTest, WithoutALoaderOrItsGifThePictureStaysStill) {
    struct Case {
        const char* name;
        bool loader;
        std::string path;
        const char* why;
    };
    for (const Case& c :
         {Case{"no loader", false, kPath, "this game has no GifLoader"},
          Case{"no such GIF", true, "gifanimation/007_After.gif", "its GIF did not load"},
          Case{"not a GIF", true, "gifanimation/008_After.gif", "its GIF did not load"},
          Case{"no path", true, "", "the template has no GIF"}}) {
        SCOPED_TRACE(c.name);
        // Has the GIF signature and nothing usable behind it, so this case gets past a missing
        // file and fails in decoding.
        Write("008_After.gif", "GIF89a but nothing after");
        qb::GifLoader* loader = c.loader ? AddLoader() : nullptr;
        const std::size_t since = LogEnd();
        qb::GifAnimation* a = AddAnimation(c.path);
        // Ten frames give a repeated message the chance to show up; the count below must still be
        // 1.
        Step(10);
        EXPECT_TRUE(a->Failed());
        EXPECT_EQ(a->Clip(), nullptr);
        EXPECT_EQ(a->Frames()->pixels, nullptr);
        EXPECT_EQ(LogCount(c.why, since), 1) << "said once, not every frame";
        // The objects go before the next case, so that it does not meet the loader or the
        // animation of this one.
        engine.Destroy(&a->Object());
        if (loader)
            engine.Destroy(&loader->Object());
        Step();
    }
}

TEST_F(GifAnimationTest, WaitsWhileTheLoaderIsBusyWithAnotherGif) {
    qb::GifLoader* loader = AddLoader();
    // Nothing listens on the discard port of this machine: that fetch fails, later.
    loader->SetGifFromUrl("http://127.0.0.1:9/a.gif");
    // Without a loader that is really busy, the rest of the test would not be testing any waiting.
    ASSERT_EQ(loader->nowState, qb::GifLoader::State::Loading);
    const std::size_t since = LogEnd();
    qb::GifAnimation* a = AddAnimation();
    Step();
    EXPECT_EQ(LogCount("Already loading.", since), 0) << "it does not push in";
    EXPECT_FALSE(a->Failed());
    // The fetch fails in real time, which stepping frames does not advance, hence the sleep. The
    // loop allows about 6 s (600 times 10 ms) and stops as soon as the clip is there.
    for (int i = 0; i < 600 && !a->Clip(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    ASSERT_NE(a->Clip(), nullptr) << "once the loader is free, it loads its own GIF";
    EXPECT_EQ(loader->Url(), kPath);
    EXPECT_FALSE(a->Failed());
}

TEST_F(GifAnimationTest, OneTemplatePerStageAnimationFile) {
    for (const char* name : {"012_Before.gif", "7_After.gif", "notes.gif", "1234_After.gif"})
        Write(name, MakeGif(2, 2, {{0, 0, 2, 2, 1}}));
    // The right name with the wrong extension is passed over silently: it adds nothing to the two
    // messages counted below.
    std::ofstream(dir_.Path() / "gifanimation" / "006_After.txt") << "not a picture";
    const std::size_t since = LogEnd();
    auto& prefabs = engine.Prefabs();
    // Counts animations only: 006_After from the fixture, 012_Before and 1234_After. The GifLoader
    // template is registered too but not included.
    EXPECT_EQ(qb::GifAnimation::RegisterTemplates(prefabs, dir_.Path()), 3);
    struct Case {
        const char* name;
        bool registered;
    };
    for (const Case& c :
         {Case{"GifLoader", true}, Case{"gifanimation/006_After", true},
          Case{"gifanimation/012_Before", true}, Case{"gifanimation/1234_After", true},
          Case{"gifanimation/7_After", false}, Case{"gifanimation/notes", false}})
        EXPECT_EQ(prefabs.Has(c.name), c.registered) << c.name;
    // The two are 7_After, which has too few digits, and notes.
    EXPECT_EQ(LogCount("left out: its name is not NNN_After.gif or NNN_Before.gif", since), 2);

    engine::GameObject* before = prefabs.Instantiate("gifanimation/012_Before", picture);
    ASSERT_NE(before, nullptr);
    // The object's name follows the Before or After in the file name, not the stage number.
    EXPECT_EQ(before->Name(), "gifAniBefore");
    EXPECT_EQ(before->GetComponent<qb::GifAnimation>()->GifPath(), "gifanimation/012_Before.gif");
    engine::GameObject* loader = prefabs.Instantiate("GifLoader");
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->GetComponent<qb::GifLoader>(), nullptr);
}

TEST_F(GifAnimationTest, AFolderWithoutAnimationsStillGivesTheLoader) {
    testkit::TempDirectory empty;
    auto& prefabs = engine.Prefabs();
    // The folder has no gifanimation subfolder at all, which must give 0 and not an error.
    EXPECT_EQ(qb::GifAnimation::RegisterTemplates(prefabs, empty.Path()), 0);
    EXPECT_TRUE(prefabs.Has("GifLoader"));
}

}  // namespace
}  // namespace drawingtest
