/*
 * Checks which part of a picture a raw image shows through its uv window, by rendering without a
 * window and reading pixels back. The fixture lays out a strip holding a four-colour picture;
 * Quarters renders a frame, samples the strip at four points and turns each sample into a colour
 * name. The tests change the uv window or the picture between calls and compare the lists of
 * names.
 */
#include <memory>
#include <optional>
#include <vector>

#include "PromotionFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"

namespace qb::promotest {
namespace {

// A 4 x 1 picture of four colours, left to right: red, green, blue, yellow.
std::shared_ptr<engine::PixelImage> FourColours() {
    std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0, 255,
                                      0,   0, 255, 255, 255, 255, 0, 255};
    return std::make_shared<engine::PixelImage>(4, 1, std::move(rgba));
}

enum Colour { kRed, kGreen, kBlue, kYellow, kWhite };

// The wide thresholds absorb rounding. Whatever matches none of the four colours comes back as
// kWhite, so that name also stands for black or a blend.
Colour Name(const engine::Color& c) {
    const int r = c.R8(), g = c.G8(), b = c.B8();
    if (r > 200 && g < 60 && b < 60)
        return kRed;
    if (r < 60 && g > 200 && b < 60)
        return kGreen;
    if (r < 60 && g < 60 && b > 200)
        return kBlue;
    if (r > 200 && g > 200 && b < 60)
        return kYellow;
    return kWhite;
}

class RawImageRenderTest : public PromotionFixture {
protected:
    // Fatal gtest assertions cannot be used in a constructor, so each test checks renderer_ for
    // null before it renders.
    RawImageRenderTest() {
        renderer_ = engine::Renderer::CreateHeadless();
        engine::GameObject* o = MakeCanvas()->CreateChild("strip");
        o->Transform().Place({0, 0}, {200 + 200, 100 + 50}, {400, 100});  // x 200..600
        raw_ = o->AddComponent<engine::RawImage>();
        raw_->pixels = FourColours();
    }
    // The colours at the centres of the strip's four quarters.
    std::vector<Colour> Quarters() {
        renderer_->RenderFrame(Engine());
        std::vector<Colour> seen;
        // The strip is 400 wide from x 200, so a quarter is 100 wide and the first centre is 200 +
        // 50.
        for (float x : {250.0f, 350.0f, 450.0f, 550.0f}) {
            std::optional<engine::Color> c = renderer_->ReadPixel({x, 150});
            seen.push_back(c ? Name(*c) : kWhite);
        }
        return seen;
    }

    std::unique_ptr<engine::Renderer> renderer_;
    engine::RawImage* raw_ = nullptr;
};

TEST_F(RawImageRenderTest, TheUvWindowPicksAndRepeatsThePicture) {
    ASSERT_NE(renderer_, nullptr);
    struct Case {
        engine::Rect uv;
        std::vector<Colour> quarters;
    };
    // Quarter k, from 0 to 3, samples u = uv.x + (k + 0.5) / 4 * uv.w, less its whole part. For x
    // 0.5 and width 1 the first sample is 0.625, in the blue quarter of the picture. For width 2
    // the samples fall on colour borders, 0.25 and 0.75, and the colour to the right is expected.
    for (const Case& c : {
             Case{{0, 0, 1, 1}, {kRed, kGreen, kBlue, kYellow}},
             Case{{0.5f, 0, 1, 1}, {kBlue, kYellow, kRed, kGreen}},    // wraps past the edge
             Case{{-0.25f, 0, 1, 1}, {kYellow, kRed, kGreen, kBlue}},  // and before it
             Case{{0, 0, 0.5f, 1}, {kRed, kRed, kGreen, kGreen}},      // half, stretched
             Case{{0, 0, 2, 1}, {kGreen, kYellow, kGreen, kYellow}},   // two repeats
             Case{{3.75f, 0, 1, 1}, {kYellow, kRed, kGreen, kBlue}},   // far along the strip
             Case{{0, 0, 0, 1}, {kWhite, kWhite, kWhite, kWhite}},     // an empty window
         }) {
        SCOPED_TRACE(::testing::Message() << "uv " << c.uv.x << "," << c.uv.w);
        raw_->uvRect = c.uv;
        EXPECT_EQ(Quarters(), c.quarters);
    }
}

TEST_F(RawImageRenderTest, ANewPictureIsShownNotTheCachedOne) {
    ASSERT_NE(renderer_, nullptr);
    // Renders the old picture once, so that anything kept from it exists before the swap.
    EXPECT_EQ(Quarters()[0], kRed);
    std::vector<std::uint8_t> blue(4 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4)
        blue[i + 2] = blue[i + 3] = 255;
    // The new picture has the same 4 x 1 size, so a size comparison alone could not reveal the
    // change.
    raw_->pixels = std::make_shared<engine::PixelImage>(4, 1, blue);
    EXPECT_EQ(Quarters(), (std::vector<Colour>{kBlue, kBlue, kBlue, kBlue}));
}

TEST_F(RawImageRenderTest, NothingToShowDrawsNothing) {
    ASSERT_NE(renderer_, nullptr);
    raw_->pixels.reset();
    EXPECT_EQ(Quarters(), (std::vector<Colour>{kWhite, kWhite, kWhite, kWhite}));
    // Pixels that do not add up to the picture's size are skipped, not read past their end.
    raw_->pixels = std::make_shared<engine::PixelImage>(4, 4, std::vector<std::uint8_t>(8, 255));
    EXPECT_EQ(Quarters(), (std::vector<Colour>{kWhite, kWhite, kWhite, kWhite}));
}

}  // namespace
}  // namespace qb::promotest
