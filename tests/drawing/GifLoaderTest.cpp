/*
 * Checks the GIF decoder and the loader component on top of it. The decoder tests feed byte
 * strings made in memory by giflib to platform::GifDecoder and compare frame rectangles, pixels,
 * delays and error text. The loader tests write the same bytes into a temporary folder set as the
 * loader's streaming root, then read its state, its URL and the engine log. Log checks need a mark
 * taken before the action, because the log is shared and keeps earlier lines.
 */
#include <gtest/gtest.h>

#include <gif_lib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "DrawingTestSupport.h"
#include "GifTestSupport.h"
#include "drawing/GifLoader.h"
#include "engine/Log.h"
#include "platform/GifDecoder.h"
#include "testkit/TempDirectory.h"

namespace drawingtest {
namespace {

// A 2 x 1 GIF made with giflib's encoder: one red and one transparent pixel, looping
// forever, 0.2 s a frame.
std::string TinyGif() {
    std::string out;
    int error = 0;
    // giflib takes a plain function, so the lambda captures nothing and reaches the string through
    // UserData, which is the first argument of EGifOpen. Returning n tells giflib that all the
    // bytes were taken.
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* g, const GifByteType* bytes, int n) {
            static_cast<std::string*>(g->UserData)
                ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
            return n;
        },
        &error);
    // True selects GIF89, the version that has extension blocks. The screen descriptor call writes
    // the header, so the version is set before it.
    EGifSetGifVersion(gif, true);
    GifColorType colours[2] = {{255, 0, 0}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifPutScreenDesc(gif, 2, 1, 1, 0, map);
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    // Sub-block id 1, then the repeat count as two bytes, low byte first. A count of 0 means
    // endless, which the decoder test reads back as loopCount 0.
    const unsigned char loop[3] = {1, 0, 0};
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    GraphicsControlBlock gcb{};
    // Delays are in hundredths of a second, so 20 becomes 0.2 s.
    gcb.DelayTime = 20;
    gcb.TransparentColor = 1;
    GifByteType ext[4];
    // Packs the block into the four bytes of ext. It is written ahead of the image descriptor
    // because a graphics control block applies to the image that follows it.
    const std::size_t length = EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), ext);
    EGifPutImageDesc(gif, 0, 0, 2, 1, false, nullptr);
    GifPixelType line[2] = {0, 1};
    EGifPutLine(gif, line, 2);
    // Closing writes the GIF's end marker through the callback, so out is complete only after this
    // call. It also frees gif, but not map, of which giflib made its own copy.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

bool LogHas(const std::string& text, std::size_t since) {
    for (const auto& line : engine::Log::Recent(since))
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

// The index the next log line will get, taken before an action and handed to LogHas afterwards. If
// the newest line has index 41 this gives 42, so an older line with the same text cannot satisfy
// the check.
std::size_t LogEnd() {
    const auto lines = engine::Log::Recent();
    return lines.empty() ? 0 : lines.back().index + 1;
}

TEST(GifDecoder, ComposesFramesWithDelayLoopAndTransparency) {
    const auto result = platform::GifDecoder::Decode(TinyGif());
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.frames.size(), 1u);
    EXPECT_EQ(result.width, 2);
    EXPECT_EQ(result.height, 1);
    EXPECT_EQ(result.loopCount, 0);
    EXPECT_FLOAT_EQ(result.frames[0].delaySeconds, 0.2f);
    const auto& px = result.frames[0].rgba;
    // 2 x 1 pixels of four bytes each. It is an ASSERT because the lines below index into the
    // buffer; px[7] is the alpha of the second pixel.
    ASSERT_EQ(px.size(), 8u);
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(px[7], 0) << "the transparent index leaves the pixel clear";
    EXPECT_FALSE(platform::GifDecoder::Decode("not a gif").ok);
}

// The RGBA of a frame at a point of the GIF's screen.
std::vector<int> PixelAt(const platform::GifFrame& frame, int screenX, int screenY) {
    // Frames hold only their own rectangle, so the screen point is first made relative to the
    // frame. For a frame at (3, 2) that is 4 wide, the point (5, 4) gives (2 * 4 + 2) * 4 = 40.
    // The point must lie inside the frame, as nothing here checks it.
    const std::size_t at =
        (static_cast<std::size_t>(screenY - frame.y) * frame.width + (screenX - frame.x)) * 4;
    return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2], frame.rgba[at + 3]};
}

TEST(GifDecoder, FramesCoverTheUnionOfTheImagesThatLieOnTheScreen) {
    struct Case {
        const char* name;
        std::vector<GifImage> images;
        int x, y, width, height;
    };
    for (const Case& c : {
             // The images span x 3 to 7 with y 2 to 5, and x 5 to 7 with y 4 to 6, so their union
             // starts at (3, 2) and is 4 x 4.
             Case{"two images in the middle", {{3, 2, 4, 3, 1}, {5, 4, 2, 2, 2}}, 3, 2, 4, 4},
             Case{"one image over the whole screen", {{0, 0, 10, 8, 1}}, 0, 0, 10, 8},
             Case{"an image over the edge is cut at it", {{8, 6, 5, 5, 1}}, 8, 6, 2, 2},
             Case{"an image off the screen adds nothing",
                  {{1, 1, 2, 2, 1}, {20, 20, 3, 3, 2}},
                  1,
                  1,
                  2,
                  2},
         }) {
        SCOPED_TRACE(c.name);
        const auto result = platform::GifDecoder::Decode(MakeGif(10, 8, c.images));
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.width, 10) << "the screen's size is reported as it is";
        EXPECT_EQ(result.height, 8);
        // An image off the screen still yields a frame, which keeps its place and delay in the
        // sequence; it just does not widen the rectangle.
        ASSERT_EQ(result.frames.size(), c.images.size());
        for (const platform::GifFrame& frame : result.frames) {
            EXPECT_EQ((std::vector<int>{frame.x, frame.y, frame.width, frame.height}),
                      (std::vector<int>{c.x, c.y, c.width, c.height}));
            EXPECT_EQ(frame.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
        }
    }
}

TEST(GifDecoder, LaterFramesPaintOverEarlierOnesWhereTheyLie) {
    const auto result =
        platform::GifDecoder::Decode(MakeGif(10, 8, {{3, 2, 4, 3, 1, 10}, {5, 4, 2, 2, 2, 30}}));
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.frames.size(), 2u);
    const platform::GifFrame& first = result.frames[0];
    const platform::GifFrame& second = result.frames[1];
    // The point (5, 4) is in both images, (5, 5) only in the second and (3, 2) only in the first,
    // so the three points tell painting over, not yet painted and left in place apart.
    EXPECT_EQ(PixelAt(first, 5, 4), kGifColours[1]);
    EXPECT_EQ(PixelAt(first, 5, 5), kGifColours[0]) << "below the first image nothing is painted";
    EXPECT_EQ(PixelAt(second, 5, 4), kGifColours[2]);
    EXPECT_EQ(PixelAt(second, 3, 2), kGifColours[1]) << "the first image stays where it is";
    EXPECT_FLOAT_EQ(second.delaySeconds, 0.3f);
}

TEST(GifDecoder, AGifThatPaintsNothingOnItsScreenIsRefused) {
    const auto result = platform::GifDecoder::Decode(MakeGif(4, 4, {{20, 20, 2, 2, 1}}));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no image of the GIF lies on its 4 x 4 screen"), std::string::npos)
        << result.error;
    EXPECT_TRUE(result.frames.empty());
}

class GifLoaderTest : public PointerTest {
protected:
    GifLoaderTest() {
        std::filesystem::create_directories(dir_.Path() / "gifs");
        std::ofstream(dir_.Path() / "gifs" / "tiny.gif", std::ios::binary) << TinyGif();
        // A valid GIF one level above the streaming root, so that refusing "../outside.gif" is
        // down to its path and not to a missing or broken file.
        std::ofstream(dir_.Path().parent_path() / "outside.gif", std::ios::binary) << TinyGif();
        loader = engine.CreateObject("GifLoader")->AddComponent<qb::GifLoader>();
        loader->streamingRoot = dir_.Path().string();
    }
    ~GifLoaderTest() override {
        // The file lies beside the temporary folder, not in it, so it is removed by hand.
        std::filesystem::remove(dir_.Path().parent_path() / "outside.gif");
    }

    testkit::TempDirectory dir_;
    qb::GifLoader* loader = nullptr;
};

TEST_F(GifLoaderTest, LoadsAGifFromTheStreamingAssets) {
    loader->SetGifFromUrl("gifs/tiny.gif");
    // Ready is expected with no Step in between: a local file is loaded within the call itself.
    EXPECT_EQ(loader->nowState, qb::GifLoader::State::Ready);
    EXPECT_EQ(loader->Url(), "gifs/tiny.gif");
    EXPECT_EQ(loader->m_gifTextureList.size(), 1u);
    EXPECT_EQ(loader->width, 2);
    loader->Clear();
    EXPECT_EQ(loader->nowState, qb::GifLoader::State::None);
    EXPECT_TRUE(loader->m_gifTextureList.empty());
}

TEST_F(GifLoaderTest, PathsOutOfTheFolderAndEmptyUrlsLoadNothing) {
    for (const char* path : {"../outside.gif", "/etc/hostname", "gifs/missing.gif"}) {
        // A fresh mark for each path, or the error line of the previous path would satisfy the
        // check for this one.
        const std::size_t since = LogEnd();
        loader->SetGifFromUrl(path);
        EXPECT_EQ(loader->nowState, qb::GifLoader::State::None) << path;
        EXPECT_TRUE(LogHas("File load error.", since)) << path;
    }
    const std::size_t since = LogEnd();
    loader->SetGifFromUrl("");
    EXPECT_TRUE(LogHas("URL is nothing.", since));
    EXPECT_EQ(loader->nowState, qb::GifLoader::State::None);
}

TEST_F(GifLoaderTest, ASecondRequestWhileLoadingChangesNothing) {
    // Nothing listens on the discard port of this machine: the fetch fails, later.
    loader->SetGifFromUrl("http://127.0.0.1:9/a.gif");
    ASSERT_EQ(loader->nowState, qb::GifLoader::State::Loading);
    const std::size_t since = LogEnd();
    loader->SetGifFromUrl("gifs/tiny.gif");
    EXPECT_TRUE(LogHas("Already loading.", since));
    EXPECT_EQ(loader->nowState, qb::GifLoader::State::Loading);
    // Waits at most 600 x 10 ms, about six seconds. The sleep gives the fetch real time, and Step
    // lets the engine take up its outcome.
    for (int i = 0; i < 600 && loader->nowState == qb::GifLoader::State::Loading; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step();
    }
    EXPECT_EQ(loader->nowState, qb::GifLoader::State::None);
}

}  // namespace
}  // namespace drawingtest
