/*
 * Renders a RawImage strip without a display and reads pixels back to see which part of the
 * picture lands where. The fixture places one strip on a canvas, and each test changes its pixels,
 * texture or uvRect before rendering again. For the four-colour picture, Quarters reduces the
 * frame to one colour name per quarter; the sprite test compares single columns instead.
 */
#include <memory>
#include <optional>
#include <vector>

#include "PromotionFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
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

// The wide limits let slightly blended colours still count. Whatever matches none of the four is
// reported as kWhite, so that value means "no strip colour here" and not necessarily pure white.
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
    RawImageRenderTest() {
        renderer_ = engine::CreateHeadlessRenderer();
        engine::GameObject* o = MakeCanvas()->CreateChild("strip");
        // Centred on (400, 150) and 400 x 100 in size, the strip covers y 100..200. With the full
        // picture each colour is 100 units wide.
        o->Transform().Place({0, 0}, {200 + 200, 100 + 50}, {400, 100});  // x 200..600
        raw_ = o->AddComponent<engine::RawImage>();
        raw_->pixels = FourColours();
    }
    // The colours at the centres of the strip's four quarters.
    std::vector<Colour> Quarters() {
        // Renders anew on each call, so a change to raw_ shows without stepping the engine.
        renderer_->RenderFrame(Engine());
        std::vector<Colour> seen;
        for (float x : {250.0f, 350.0f, 450.0f, 550.0f}) {
            std::optional<engine::Color> c = renderer_->ReadPixel({x, 150});
            // A pixel that cannot be read also counts as kWhite.
            seen.push_back(c ? Name(*c) : kWhite);
        }
        return seen;
    }

    std::unique_ptr<engine::Renderer> renderer_;
    engine::RawImage* raw_ = nullptr;
};

TEST_F(RawImageRenderTest, TheUvWindowPicksAndRepeatsThePicture) {
    // A fixture constructor cannot use a fatal assertion, so each test checks for the renderer
    // before using it.
    ASSERT_NE(renderer_, nullptr);
    struct Case {
        engine::Rect uv;
        std::vector<Colour> quarters;
    };
    // A sample's place in the picture is uv.x + uv.w * p, with p = 0.125, 0.375, 0.625 and 0.875
    // for the quarters. At x = 0.5 the first is 0.625, which falls in the third colour, blue. At w
    // = 0.5 they are 0.0625, 0.1875, 0.3125 and 0.4375: twice red, twice green. At w = 2 the first
    // is 0.25, just on the edge between red and green, and green is expected.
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
    // Renders the first picture once, so that there is something cached for the new one to
    // replace.
    EXPECT_EQ(Quarters()[0], kRed);
    std::vector<std::uint8_t> blue(4 * 4, 0);
    // Sets blue and alpha in each four-byte pixel and leaves red and green at zero.
    for (std::size_t i = 0; i < blue.size(); i += 4)
        blue[i + 2] = blue[i + 3] = 255;
    raw_->pixels = std::make_shared<engine::PixelImage>(4, 1, blue);
    EXPECT_EQ(Quarters(), (std::vector<Colour>{kBlue, kBlue, kBlue, kBlue}));
}

TEST_F(RawImageRenderTest, NothingToShowDrawsNothing) {
    ASSERT_NE(renderer_, nullptr);
    raw_->pixels.reset();
    EXPECT_EQ(Quarters(), (std::vector<Colour>{kWhite, kWhite, kWhite, kWhite}));
    // Pixels that do not add up to the picture's size are skipped, not read past their end.
    raw_->pixels = std::make_shared<engine::PixelImage>(4, 4, std::vector<std::uint8_t>(8, 255));
    // A 4 x 4 picture needs 64 bytes and this one has 8.
    EXPECT_EQ(Quarters(), (std::vector<Colour>{kWhite, kWhite, kWhite, kWhite}));
}

TEST_F(RawImageRenderTest, ASpritePictureRepeatsAndScrollsThroughItsUvWindow) {
    ASSERT_NE(renderer_, nullptr);
    // The four-colour pixels must go first, so that the strip draws the named texture.
    raw_->pixels.reset();
    raw_->texture = "sprites/ui/stripes";  // diagonal stripes, so a shift changes every column
    // Reads one sample per unit across the strip's 400 units, at half units to hit pixel centres.
    // Each colour is packed into one number so that columns compare exactly; -1 marks a pixel that
    // could not be read.
    auto row = [this](engine::Rect uv) {
        raw_->uvRect = uv;
        renderer_->RenderFrame(Engine());
        std::vector<int> reds;
        for (int x = 200; x < 600; ++x) {
            std::optional<engine::Color> c = renderer_->ReadPixel({x + 0.5f, 150.5f});
            reds.push_back(c ? c->R8() * 65536 + c->G8() * 256 + c->B8() : -1);
        }
        return reds;
    };
    const std::vector<int> twice = row({0, 0, 2, 1});
    ASSERT_EQ(twice.size(), 400u);
    EXPECT_NE(std::vector<int>(twice.begin(), twice.begin() + 40),
              std::vector<int>(twice.begin() + 20, twice.begin() + 60))
        << "the stripes must differ along the strip for this test to see anything";
    // Two repeats over 400 units make one repeat 200 wide, so columns 200 apart must match. The
    // largest index is 190 + 200 = 390, still inside the row.
    for (int d : {3, 57, 123, 190}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(twice[static_cast<std::size_t>(d)], twice[static_cast<std::size_t>(d + 200)]);
    }
    // A quarter of a repeat further along the picture is 50 units further left on screen.
    const std::vector<int> shifted = row({0.25f, 0, 2, 1});
    // The offsets stop at 290, as 290 + 50 = 340 has to stay below 400.
    for (int d : {3, 57, 123, 290}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(shifted[static_cast<std::size_t>(d)], twice[static_cast<std::size_t>(d + 50)]);
    }
}

}  // namespace
}  // namespace qb::promotest
