/*
 * Draws small scenes with the headless renderer and checks chosen pixels, saved images and the
 * renderer's scratch layer. The usual path is a canvas with a drawing lambda, a Render, then reads
 * on both sides of an edge that the test can work out by hand. Tests that need several frames
 * change a captured variable between Render calls, so the same canvas draws something else and
 * anything left over from the frame before shows up.
 */
#include <SDL2/SDL_image.h>

#include <span>

#include "engine/sdl/RenderFixture.h"

namespace engine::test {
namespace {

using RenderHeadless = RenderFixture;

TEST_F(RenderHeadless, PlainRectCoversExactlyItsPixels) {
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.sprite = "", .dst = {100, 200, 50, 40}, .tint = Color::Hex(0xFF0000)});
    });
    Render();
    EXPECT_EQ(Pixel(100, 200), kRed);
    // The right and bottom edges are exclusive: 100 + 50 = 150, so the last red column is 149, and
    // 200 + 40 = 240 makes 239 the last row.
    EXPECT_EQ(Pixel(149, 239), kRed);
    EXPECT_EQ(Pixel(99, 200), kWhite);
    EXPECT_EQ(Pixel(150, 220), kWhite);
    EXPECT_EQ(Pixel(120, 240), kWhite);
}

TEST_F(RenderHeadless, HigherSortOrderDrawsOnTopWhateverTheCreationOrder) {
    auto square = [](Color c) {
        // The colour is captured by value because the inner lambda runs later, after `square` has
        // returned.
        return [c](RenderContext& ctx) { ctx.DrawSprite({.dst = {0, 0, 100, 100}, .tint = c}); };
    };
    // Blue is created first, so drawing in creation order would leave red on top and fail the
    // test.
    AddCanvas(square(Color::Hex(0x0000FF)), 5);
    AddCanvas(square(Color::Hex(0xFF0000)), 1);
    Render();
    EXPECT_EQ(Pixel(50, 50), kBlue);
}

TEST_F(RenderHeadless, ClipStackIntersectsAndPops) {
    AddCanvas([](RenderContext& ctx) {
        ctx.PushClip({0, 0, 200, 200});
        ctx.PushClip({100, 100, 300, 300});  // intersection: 100..200
        ctx.DrawSprite({.dst = {0, 0, 400, 400}, .tint = Color::Hex(0xFF0000)});
        ctx.DrawCircle({150, 150}, 200, Color::Hex(0xFF0000));  // geometry clips too
        ctx.PopClip();
        ctx.PopClip();
        ctx.DrawSprite({.dst = {500, 500, 10, 10}, .tint = Color::Hex(0x0000FF)});
    });
    Render();
    EXPECT_EQ(Pixel(150, 150), kRed);
    // This point lies only in the first clip and (250, 150) only in the second, so red at either
    // would mean that one clip had replaced the other.
    EXPECT_EQ(Pixel(50, 150), kWhite);
    EXPECT_EQ(Pixel(250, 150), kWhite);
    EXPECT_EQ(Pixel(150, 250), kWhite);
    // Outside both clips, so it shows blue only if the two pops removed them.
    EXPECT_EQ(Pixel(505, 505), kBlue);
}

TEST_F(RenderHeadless, DisjointClipsDrawNothing) {
    AddCanvas([](RenderContext& ctx) {
        ctx.PushClip({0, 0, 100, 100});
        // The intersection is empty, which must hide everything and not be taken for having no
        // clip.
        ctx.PushClip({200, 200, 100, 100});
        ctx.DrawSprite({.dst = {0, 0, 400, 400}, .tint = Color::Hex(0xFF0000)});
        ctx.PopClip();
        ctx.PopClip();
    });
    Render();
    EXPECT_EQ(InkedPixels({0, 0, 400, 400}, 10), 0);
}

TEST_F(RenderHeadless, AlphaStackMultiplies) {
    AddCanvas([](RenderContext& ctx) {
        ctx.PushAlpha(0.5f);
        ctx.PushAlpha(0.5f);  // 0.25 of black over white
        ctx.DrawSprite({.dst = {0, 0, 10, 10}, .tint = Color::Black()});
        ctx.PopAlpha();
        ctx.DrawCircle({100, 100}, 20, Color::Black());  // 0.5
        ctx.PopAlpha();
        ctx.DrawSprite({.dst = {200, 0, 10, 10}, .tint = Color::Black()});
    });
    Render();
    // A quarter of black over white leaves 255 * 0.75 = 191, and half leaves about 128; the
    // tolerance absorbs rounding.
    EXPECT_NEAR(Pixel(5, 5).r, 191, 2);
    EXPECT_NEAR(Pixel(100, 100).r, 128, 2);
    EXPECT_EQ(Pixel(205, 5).r, 0);
}

TEST_F(RenderHeadless, UnbalancedPushesDoNotLeakIntoTheNextFrame) {
    bool first = true;
    AddCanvas([&](RenderContext& ctx) {
        if (first) {
            ctx.PushClip({0, 0, 1, 1});
            // This alpha is never popped. If it carried over, the red square of the second frame
            // would be invisible.
            ctx.PushAlpha(0.0f);
            ctx.PopClip();
            ctx.PopClip();  // one pop too many: ignored
        } else {
            ctx.DrawSprite({.dst = {0, 0, 10, 10}, .tint = Color::Hex(0xFF0000)});
        }
    });
    Render();
    first = false;
    Render();
    EXPECT_EQ(Pixel(5, 5), kRed);
}

TEST_F(RenderHeadless, InactiveObjectsAndDisabledComponentsDoNotDraw) {
    auto red = [](RenderContext& ctx) {
        ctx.DrawSprite({.dst = {0, 0, 10, 10}, .tint = Color::Hex(0xFF0000)});
    };
    // Two ways of being switched off, a disabled component here and an inactive object below, aim
    // at the same spot, so one white pixel proves both.
    AddCanvas(red)->SetEnabled(false);
    GameObject* parent = engine_->CreateObject("root");
    parent->AddComponent<Canvas>();
    GameObject* child = parent->CreateChild("child");
    child->AddComponent<DrawProbe>()->draw = red;
    child->SetActive(false);
    Render();
    EXPECT_EQ(Pixel(5, 5), kWhite);
}

TEST_F(RenderHeadless, PostHookRunsAfterChildren) {
    GameObject* parent = engine_->CreateObject("mask");
    parent->AddComponent<Canvas>();
    auto* mask = parent->AddComponent<DrawProbe>();
    // The child must draw between this push and the pop in `post`. Popping before the children
    // would let red reach (75, 75).
    mask->draw = [](RenderContext& ctx) { ctx.PushClip({0, 0, 50, 50}); };
    mask->post = [](RenderContext& ctx) { ctx.PopClip(); };
    parent->CreateChild("child")->AddComponent<DrawProbe>()->draw = [](RenderContext& ctx) {
        ctx.DrawSprite({.dst = {0, 0, 100, 100}, .tint = Color::Hex(0xFF0000)});
    };
    parent->CreateChild("after")->AddComponent<DrawProbe>();
    Render();
    EXPECT_EQ(Pixel(25, 25), kRed);
    EXPECT_EQ(Pixel(75, 75), kWhite);
}

TEST_F(RenderHeadless, RotatedAndRoundedRects) {
    AddCanvas([](RenderContext& ctx) {
        // 45 degrees about the centre: corners of the box become empty, the middle stays.
        ctx.DrawSprite({.dst = {0, 0, 100, 100}, .tint = Color::Hex(0xFF0000), .rotation = 45});
        ctx.DrawSprite(
            {.dst = {200, 0, 100, 100}, .tint = Color::Hex(0x0000FF), .cornerRadius = 30});
    });
    Render();
    // A point is inside the turned square when its horizontal and vertical distances from the
    // centre add up to at most 70.7: (3, 3) gives 94 and is out, (50, 1) gives 49 and is in.
    EXPECT_EQ(Pixel(50, 50), kRed);
    EXPECT_EQ(Pixel(3, 3), kWhite);
    EXPECT_EQ(Pixel(50, 1), kRed);  // the rotated square's top corner reaches above its box
    EXPECT_EQ(Pixel(250, 50), kBlue);
    // The corner arc is centred at (230, 30) with radius 30; this point is about 39.6 away and so
    // outside it.
    EXPECT_EQ(Pixel(202, 2), kWhite);
    EXPECT_EQ(Pixel(250, 1), kBlue);
}

TEST_F(RenderHeadless, PolylineHasThicknessAndRoundCaps) {
    const Vec2 points[] = {{100, 100}, {300, 100}, {300, 300}};
    AddCanvas([&](RenderContext& ctx) { ctx.DrawPolyline(points, 20, Color::Hex(0x0000FF)); });
    Render();
    EXPECT_EQ(Pixel(200, 100), kBlue);
    // A thickness of 20 reaches 10 to each side of the line, so 8 away is covered and 13 is not.
    EXPECT_EQ(Pixel(200, 108), kBlue);
    EXPECT_EQ(Pixel(200, 113), kWhite);
    EXPECT_EQ(Pixel(93, 100), kBlue);   // round cap past the first point
    EXPECT_EQ(Pixel(307, 93), kBlue);   // round join at the corner
    EXPECT_EQ(Pixel(300, 250), kBlue);  // second segment
}

TEST_F(RenderHeadless, TranslucentPolylineBlendsOnceWhereSegmentsOverlap) {
    // The strokes overlap at each corner. Blending them one by one would darken a joint to about
    // 64, where a single blend of half black gives 128.
    const Vec2 points[] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    AddCanvas([&](RenderContext& ctx) {
        ctx.PushClip({0, 0, 1080, 250});  // the layer must respect the clip too
        ctx.DrawPolyline(points, 20, Color::Black().WithAlpha(0.5f));
        ctx.PopClip();
    });
    Render();
    Rgba mid = Pixel(200, 100);
    EXPECT_NEAR(mid.r, 128, 2);
    EXPECT_EQ(Pixel(300, 100), mid);  // joint
    EXPECT_EQ(Pixel(100, 100), mid);  // cap
    EXPECT_EQ(Pixel(300, 200), mid);
    EXPECT_EQ(Pixel(300, 280), kWhite);  // clipped away
    // The open inside of the shape, which compositing the layer must leave untouched.
    EXPECT_EQ(Pixel(200, 200), kWhite);
}

TEST_F(RenderHeadless, TranslucentLayerFitsTheShapeAndIsReleasedWhenNotNeeded) {
    // A stroke in the far corner: the layer is as big as the stroke, not as the frame, and the
    // stroke still lands where it was drawn, not at the layer's own corner.
    const Vec2 corner[] = {{900, 1700}, {1000, 1700}, {1000, 1800}};
    const Vec2 wide[] = {{20, 400}, {1060, 400}};
    // The lambda holds this span by reference, so pointing it at another array changes the next
    // frame without a new canvas.
    std::span<const Vec2> shape = corner;
    bool drawShape = true;
    AddCanvas([&](RenderContext& ctx) {
        if (drawShape)
            ctx.DrawPolyline(shape, 20, Color::Black().WithAlpha(0.5f));
    });
    auto& sdl = static_cast<SdlRenderer&>(*renderer_);
    Render();
    EXPECT_NEAR(Pixel(950, 1700).r, 128, 2);
    EXPECT_EQ(Pixel(1000, 1700), Pixel(950, 1700));  // the joint blended once
    EXPECT_EQ(Pixel(120, 20), kWhite);               // nothing at the layer's corner
    ASSERT_TRUE(sdl.Scratch().Held());
    // The stroke spans 100 by 100 and 10 more on each side, so 120 by 120; the limit leaves room
    // for a larger allocation but is far below a full frame.
    EXPECT_LE(sdl.Scratch().Size().x * sdl.Scratch().Size().y, 256 * 256);

    shape = wide;  // a wider shape grows the layer to fit it
    Render();
    EXPECT_NEAR(Pixel(1050, 400).r, 128, 2);
    // From 20 to 1060 and 10 more at each end makes 1060 across, while the height needed is only
    // 20.
    EXPECT_GE(sdl.Scratch().Size().x, 1060);
    EXPECT_LE(sdl.Scratch().Size().y, 256);

    drawShape = false;  // a frame without such a shape lets the layer go
    Render();
    EXPECT_FALSE(sdl.Scratch().Held());
    EXPECT_EQ(Pixel(950, 1700), kWhite);
}

TEST_F(RenderHeadless, SavePngWritesReferenceSizedImageWithTheFrame) {
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.dst = {1000, 1800, 80, 120}, .tint = Color::Hex(0xFF0000)});
    });
    EXPECT_FALSE(renderer_->SavePng(root_ / "none.png"));  // nothing drawn yet
    Render();
    // The test creates neither folder, so saving has to make the missing parents itself.
    auto file = root_ / "shots" / "deep" / "frame.png";
    ASSERT_TRUE(renderer_->SavePng(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    auto at = [&](int x, int y) {
        // The loaded image may use fewer than four bytes per pixel, so the value starts at zero
        // and the surface's own format decodes it.
        Uint32 px = 0;
        auto* row = static_cast<Uint8*>(png->pixels) + y * png->pitch;
        std::memcpy(&px, row + x * png->format->BytesPerPixel, png->format->BytesPerPixel);
        SDL_GetRGBA(px, png->format, &r, &g, &b, &a);
        return Rgba{r, g, b, a};
    };
    // The last pixel of both axes, since 1000 + 80 = 1080 and 1800 + 120 = 1920; a shifted or
    // flipped image would fail here.
    EXPECT_EQ(at(1079, 1919), kRed);
    EXPECT_EQ(at(10, 10), kWhite);
    SDL_FreeSurface(png);
    // The frame is written where it lies; it must be left as drawn, not in the file's order.
    EXPECT_EQ(Pixel(1079, 1919), kRed);
    EXPECT_EQ(Pixel(10, 10), kWhite);
}

TEST_F(RenderHeadless, SavePngFailsCleanlyOnAnUnwritablePath) {
    AddCanvas({});
    // Without a finished frame the save would fail for that reason and say nothing about the path.
    Render();
    WriteAsset("blocker", "x");  // a file where a folder would have to be
    EXPECT_FALSE(renderer_->SavePng(root_ / "blocker" / "frame.png"));
}

TEST_F(RenderHeadless, AFailedScreenshotLeavesTheFrameAsDrawn) {
    // Red and blue trade places in the file's byte order: the frame must get its own back.
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawSprite({.dst = {0, 0, 540, 1920}, .tint = Color::Hex(0xFF0000)});
        ctx.DrawSprite({.dst = {540, 0, 540, 1920}, .tint = Color::Hex(0x0000FF)});
    });
    Render();
    WriteAsset("blocker", "x");
    EXPECT_FALSE(renderer_->SavePng(root_ / "blocker" / "frame.png"));
    // A frame left in swapped order would read blue here and red on the right. The same pair is
    // checked again after a save that succeeds.
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(900, 100), kBlue);
    ASSERT_TRUE(renderer_->SavePng(root_ / "frame.png"));
    EXPECT_EQ(Pixel(100, 100), kRed);
    EXPECT_EQ(Pixel(900, 100), kBlue);
}

TEST_F(RenderHeadless, CaptureGivesATextureGeometryCanDraw) {
    bool captured = false;
    // Captured by reference, so the lambda sees the id assigned after the first frame.
    TextureId id = 0;
    AddCanvas([&](RenderContext& ctx) {
        if (!captured) {
            ctx.DrawSprite({.dst = {0, 0, 540, 1920}, .tint = Color::Hex(0xFF0000)});
            return;
        }
        // The left (red) half of the capture, drawn over the right half of the screen.
        const GeometryVertex v[] = {{{540, 0}, {0, 0}},
                                    {{1080, 0}, {0.5f, 0}},
                                    {{1080, 1920}, {0.5f, 1}},
                                    {{540, 1920}, {0, 1}}};
        // Two triangles sharing the diagonal from corner 0 to corner 2 make up the quad.
        const int idx[] = {0, 1, 2, 0, 2, 3};
        ctx.DrawGeometry(id, v, idx);
    });
    Render();
    id = renderer_->CaptureScreen();
    ASSERT_NE(id, 0u);
    captured = true;
    Render();
    // Column 800 is 260 into the quad's 540, which maps to about 0.24 of the capture's width, well
    // inside its red half.
    EXPECT_EQ(Pixel(800, 960), kRed);
    EXPECT_EQ(Pixel(300, 960), kWhite);  // the capture is not drawn on the left any more
    // The lambda keeps using the old id after this, which is the case under test.
    renderer_->ReleaseTexture(id);
    Render();
    EXPECT_EQ(Pixel(800, 960), kWhite);  // a released id draws nothing
}

TEST_F(RenderHeadless, UntexturedGeometryUsesVertexColoursAndRejectsBadIndices) {
    AddCanvas([](RenderContext& ctx) {
        const GeometryVertex tri[] = {{{0, 0}, {}, Color::Hex(0x0000FF)},
                                      {{200, 0}, {}, Color::Hex(0x0000FF)},
                                      {{0, 200}, {}, Color::Hex(0x0000FF)}};
        // With no index list the vertices are taken in order, here as one triangle.
        ctx.DrawGeometry(0, tri, {});
        // Index 7 points past the three vertices, so the call must draw nothing at all.
        const int bad[] = {0, 1, 7};
        const GeometryVertex red[] = {{{300, 0}, {}, Color::Hex(0xFF0000)},
                                      {{500, 0}, {}, Color::Hex(0xFF0000)},
                                      {{300, 200}, {}, Color::Hex(0xFF0000)}};
        ctx.DrawGeometry(0, red, bad);
    });
    Render();
    EXPECT_EQ(Pixel(20, 20), kBlue);
    // Inside the red triangle, so white shows that the call was dropped.
    EXPECT_EQ(Pixel(320, 20), kWhite);
}

TEST_F(RenderHeadless, SameSceneRendersIdenticalFrames) {
    AddCanvas([](RenderContext& ctx) {
        ctx.DrawCircle({300, 300}, 120, Color::Hex(0x33AA55, 0.7f));
        ctx.DrawSprite({.dst = {100, 700, 400, 200},
                        .tint = Color::Hex(0x884422),
                        .rotation = 17,
                        .cornerRadius = 24});
        // Text in two scripts joins the smooth and rotated shapes, so glyph drawing has to repeat
        // exactly too.
        ctx.DrawText({.text = "Hello 世界", .rect = {0, 1000, 1080, 200}});
    });
    Render();
    auto a = root_ / "a.png", b = root_ / "b.png";
    ASSERT_TRUE(renderer_->SavePng(a));
    // The second frame may find things kept from the first, and these must not change a single
    // pixel.
    Render();
    ASSERT_TRUE(renderer_->SavePng(b));
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Whole files are compared with no tolerance, so the PNG encoding must repeat as well as the
    // drawing.
    EXPECT_EQ(bytes(a), bytes(b));
}

}  // namespace
}  // namespace engine::test
