#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GifDecoder.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// A GIF89a screen of 1 x 1 with a two-colour table, a graphics control block, then `rest`.
std::string ScreenThen(const std::string& rest) {
    return Bytes({'G', 'I', 'F',  '8',  '9',  'a',  1,    0, 1, 0, 0x80, 0, 0, 0,
                  0,   0,   0xff, 0xff, 0xff, 0x21, 0xf9, 4, 1, 0, 0,    0, 0}) +
           rest;
}

struct DamagedGif {
    const char* what;
    std::string bytes;
};

// Damaged files the decoder meets in the wild (a cut download, a tampered clip): each is
// refused with a reason, whatever giflib makes of it.
TEST(GifDecoder, DamagedFilesAreRefusedWithAReason) {
    const std::vector<DamagedGif> cases = {
        // giflib fails on an image with no rows without saying why.
        {"an image of no rows",
         ScreenThen(Bytes({0x2c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x2b, 0, 0x3b}))},
        {"an image that does not fit its screen",
         ScreenThen(Bytes({0x2c, 0, 0, 0, 0, 0, 0x40, 0, 0x40, 0, 2, 2, 0x44, 1, 0, 0x3b}))},
        {"cut inside the image data", ScreenThen(Bytes({0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2}))},
        {"cut after the screen", ScreenThen("")},
        {"only the signature", "GIF89a"},
        {"not a GIF", "PNG but not"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        const platform::GifDecoder::Result result = platform::GifDecoder::Decode(c.bytes);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.frames.empty()) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        const bool named =
            result.error.rfind("not a GIF: ", 0) == 0 || result.error.rfind("broken GIF: ", 0) == 0;
        EXPECT_TRUE(named) << c.what << ": " << result.error;
    }
}

TEST(GifDecoder, AFailureGiflibGivesNoTextForIsStillExplained) {
    const auto result = platform::GifDecoder::Decode(
        ScreenThen(Bytes({0x2c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x2b, 0, 0x3b})));
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.error, "broken GIF: giflib gives no reason");
}

}  // namespace
