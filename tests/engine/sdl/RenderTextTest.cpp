/*
 * Checks text from the choice of font to the pixels on screen: fallback runs, measured sizes,
 * wrapping, kerning, shrinking to fit and outlines. Most tests measure a text through the
 * renderer, draw it on a canvas, and compare the measured size with the bounding box of the ink
 * read back from the frame. A canvas stays and is drawn again by later renders, so tests that
 * reuse an area destroy the old canvas and step the engine first; otherwise old letters would
 * count as new ink.
 */
#include "engine/sdl/FontSet.h"
#include "engine/sdl/RenderFixture.h"

namespace engine::test {
namespace {

class RenderText : public RenderFixture {
protected:
    // Bounding box of every non-white pixel in `area`.
    Rect Ink(const Rect& area) {
        // The bounds start inside out, so the first inked pixel sets all four. If none is found,
        // x1 is still -1 and the result is an empty rectangle.
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        for (int y = static_cast<int>(area.y); y < area.y + area.h; ++y)
            for (int x = static_cast<int>(area.x); x < area.x + area.w; ++x)
                if (Pixel(static_cast<float>(x), static_cast<float>(y)) != kWhite) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0)
            return {};
        // Both ends are inclusive, hence the + 1: ink in columns 10 to 12 is 3 wide.
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }
    // The callback runs later, inside Render, so it carries its own string and sets the text from
    // it on every call instead of relying on the caller's text. The captured draw is const in the
    // lambda, which is why a copy is changed.
    void DrawOnce(TextDraw d) {
        std::string text(d.text);
        AddCanvas([d, text](RenderContext& ctx) {
            TextDraw copy = d;
            copy.text = text;
            ctx.DrawText(copy);
        });
        Render();
    }
};

TEST_F(RenderText, FallbackFontCoversCjkPerCharacter) {
    FontSet fonts(FontSet::DefaultSearchDirs(root_));
    ASSERT_TRUE(fonts.Usable());
    ASSERT_TRUE(fonts.HasFallback());
    auto runs = fonts.Runs("Day 第1天", 32, false, 0);
    // A new run starts wherever the font changes. The space stays with the Latin letters, and the
    // digit between two CJK characters goes back to the first font. The assertion stops the test
    // before a missing run is indexed.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Day ");
    EXPECT_EQ(runs[1].text, "第");
    EXPECT_EQ(runs[2].text, "1");
    EXPECT_EQ(runs[3].text, "天");
    EXPECT_EQ(runs[0].font, runs[2].font);
    EXPECT_EQ(runs[1].font, runs[3].font);
    EXPECT_NE(runs[0].font, runs[1].font);
}

TEST_F(RenderText, CjkAndMixedTextMeasureAndDraw) {
    for (const char* text : {"第12天", "Day 第1天"}) {
        SCOPED_TRACE(text);
        Vec2 size = renderer_->MeasureText(text, 64, false, 0);
        // Each text holds two CJK characters about 64 px wide, so its digits or letters must bring
        // the width past 128.
        EXPECT_GT(size.x, 64 * 2);
        EXPECT_GT(size.y, 40);
        canvases_ = 0;
        if (auto* old = engine_->FindByName("canvas0"))
            engine_->Destroy(old);
        engine_->Step(0.0f);
        DrawOnce({.text = text, .rect = {0, 0, 600, 200}, .fontSize = 64});
        Rect ink = Ink({0, 0, 600, 200});
        // Ink may be narrower than the measured width, as glyphs have blank sides, but not by more
        // than a fifth.
        EXPECT_GT(ink.w, size.x * 0.8f);
        EXPECT_LE(ink.w, size.x + 2);
    }
}

TEST_F(RenderText, DistinctCjkCharactersDrawDistinctGlyphs) {
    // A missing glyph draws the same box for every character; real glyphs differ.
    DrawOnce({.text = "第", .rect = {0, 0, 200, 200}, .fontSize = 80});
    // The first canvas is still there, so this render shows both characters side by side and one
    // frame serves both counts.
    DrawOnce({.text = "天", .rect = {200, 0, 200, 200}, .fontSize = 80});
    int a = InkedPixels({0, 0, 200, 200}), b = InkedPixels({200, 0, 200, 200});
    EXPECT_GT(a, 200);
    EXPECT_GT(b, 200);
    EXPECT_NE(a, b);
}

TEST_F(RenderText, MeasureAgreesWithTheDrawnBlock) {
    const char* text = "Tap to draw\nthe missing line";
    Vec2 size = renderer_->MeasureText(text, 48, true, 0);
    DrawOnce({.text = text,
              .rect = {100, 100, 800, 400},
              .fontSize = 48,
              .alignH = TextAlignH::Left,
              .alignV = TextAlignV::Top,
              .bold = true});
    // The search starts at the origin, not at the text's box, so ink spilling out to the left or
    // above is found too.
    Rect ink = Ink({0, 0, 1000, 600});
    EXPECT_GE(ink.x, 100);
    EXPECT_GE(ink.y, 100);
    EXPECT_LE(ink.x + ink.w, 100 + size.x + 1);
    EXPECT_LE(ink.y + ink.h, 100 + size.y + 1);
    EXPECT_GT(ink.w, size.x * 0.9f);
    // Ink in only one of the two lines would reach about half the measured height at most.
    EXPECT_GT(ink.h, size.y * 0.6f);  // two lines, not one
}

// The font's kerning pairs pull "AV" and "To" together, whatever SDL_ttf's shaping does by
// itself; a pair without kerning ("ta") measures as its letters apart, and one whose ink would
// touch ("rt" in bold) a little wider. The kerned text draws within its measured width.
TEST_F(RenderText, KerningPairsNarrowTheirLetters) {
    struct Case {
        const char* pair;
        bool kerned;
    };
    for (const Case& c :
         {Case{"AV", true}, Case{"To", true}, Case{"LT", true}, Case{"rt", false}}) {
        SCOPED_TRACE(c.pair);
        const std::string pair = c.pair;
        // The letters measured one at a time have no neighbour, so their sum is the width without
        // kerning.
        const float apart = renderer_->MeasureText(pair.substr(0, 1), 76, true, 0).x +
                            renderer_->MeasureText(pair.substr(1), 76, true, 0).x;
        const float together = renderer_->MeasureText(pair, 76, true, 0).x;
        if (c.kerned)
            EXPECT_LE(together, apart - 3) << "the pair's kerning is left out";
        else
            EXPECT_NEAR(together, apart, 1.5f);
    }
    // Together with the table's tolerance of 1.5 px, this holds "rt" to between 1 and 1.5 px wider
    // than its letters apart.
    const float apart =
        renderer_->MeasureText("r", 76, true, 0).x + renderer_->MeasureText("t", 76, true, 0).x;
    EXPECT_GE(renderer_->MeasureText("rt", 76, true, 0).x, apart + 1) << "r and t touch";
    const char* text = "AVATAR Today";
    const Vec2 size = renderer_->MeasureText(text, 64, false, 0);
    DrawOnce({.text = text,
              .rect = {100, 100, 900, 200},
              .fontSize = 64,
              .alignH = TextAlignH::Left,
              .alignV = TextAlignV::Top});
    const Rect ink = Ink({0, 0, 1080, 400});
    EXPECT_GE(ink.x, 100);
    EXPECT_LE(ink.x + ink.w, 100 + size.x + 1);
    EXPECT_GT(ink.w, size.x * 0.9f);
}

// CJK lines are as tall as Latin ones, so a label box fitted to Latin text fits the same size of
// CJK text, and the characters still draw whole inside their line.
TEST_F(RenderText, CjkLinesAreAsTallAsLatinOnesAndHoldTheirInk) {
    const float latin = renderer_->MeasureText("Hint", 64, true, 0).y;
    for (const char* text : {"提示", "ヒント", "第12天"}) {
        SCOPED_TRACE(text);
        const Vec2 size = renderer_->MeasureText(text, 64, true, 0);
        // The heights must be equal, not just close, for a box fitted to one script to hold the
        // other.
        EXPECT_EQ(size.y, latin);
        DrawOnce({.text = text,
                  .rect = {100, 100, 600, size.y},
                  .fontSize = 64,
                  .alignH = TextAlignH::Left,
                  .alignV = TextAlignV::Top,
                  .bold = true});
        const Rect ink = Ink({0, 0, 1000, 400});
        // A glyph cut by its line would have ink right up to the edge, so more than 2 px must stay
        // blank above and below.
        EXPECT_GT(ink.y, 100 + 2) << "ink cut at the line's top";
        EXPECT_LT(ink.y + ink.h, 100 + size.y - 2) << "ink cut at the line's bottom";
        EXPECT_GT(ink.h, 64 * 0.6f);
        // The next text is drawn in the same place, so this one is removed at the end of each
        // pass.
        canvases_ = 0;
        if (auto* old = engine_->FindByName("canvas0"))
            engine_->Destroy(old);
        engine_->Step(0.0f);
    }
}

TEST_F(RenderText, NarrowerRectWrapsIntoMoreLines) {
    const char* text = "Every stage has a before picture and an after picture";
    Vec2 wide = renderer_->MeasureText(text, 40, false, 1000);
    Vec2 narrow = renderer_->MeasureText(text, 40, false, 300);
    EXPECT_LE(narrow.x, 300);
    EXPECT_GE(narrow.y, wide.y * 2);  // 2 lines become at least 4
    // Without spaces the line has to break between characters. There are 19 of them at about 40
    // px, so 200 px holds five a line and four lines are needed. The single character measured
    // with width 0 gives the height of one line.
    Vec2 cjk = renderer_->MeasureText("每个关卡都有一张之前的图片和之后的图片", 40, false, 200);
    EXPECT_LE(cjk.x, 200);
    EXPECT_GE(cjk.y, renderer_->MeasureText("每", 40, false, 0).y * 4);
}

TEST_F(RenderText, AutoSizeShrinksUntilTheTextFits) {
    const char* text = "A rather long caption for a small box";
    Rect box{100, 100, 300, 60};
    // With wrapping off, the caption at size 80 is far wider than 300 px, and being centred it
    // spills out on both sides; finding ink left of the box is enough to show it. This proves that
    // the second draw fits because of autoSize.
    DrawOnce({.text = text, .rect = box, .fontSize = 80, .wrap = false});
    Rect overflow = Ink({0, 0, 1080, 300});
    EXPECT_LT(overflow.x, box.x);  // without autoSize the centred text spills out
    engine_->Destroy(engine_->FindByName("canvas0"));
    engine_->Step(0.0f);
    DrawOnce(
        {.text = text, .rect = box, .fontSize = 80, .wrap = false, .autoSize = true, .minSize = 8});
    Rect fitted = Ink({0, 0, 1080, 300});
    EXPECT_GE(fitted.x, box.x);
    EXPECT_LE(fitted.x + fitted.w, box.x + box.w);
    EXPECT_GT(fitted.w, box.w * 0.7f);  // shrunk to fit, not to nothing
}

// The drawn rectangle a label reports is where its letters land: fitted by autoSize, wrapped,
// placed by either alignment. Its ink fills the rectangle and never leaves it.
TEST_F(RenderText, DrawnTextRectHoldsTheLettersAsDrawn) {
    struct Case {
        const char* name;
        TextDraw draw;
    };
    const Case kCases[] = {
        {"short centred line",
         {.text = "Cross the bridge!", .rect = {60, 100, 960, 130}, .fontSize = 46, .bold = true}},
        {"long line shrunk and wrapped",
         {.text = "Draw the one missing line so the puppy can cross the wide bridge today",
          .rect = {60, 100, 960, 130},
          .fontSize = 46,
          .autoSize = true,
          .minSize = 30,
          .bold = true}},
        {"right aligned, bottom",
         {.text = "Tag 12",
          .rect = {100, 100, 700, 200},
          .fontSize = 64,
          .alignH = TextAlignH::Right,
          .alignV = TextAlignV::Bottom}},
        {"Chinese line", {.text = "帮小狗过桥吧！", .rect = {60, 100, 960, 130}, .fontSize = 46}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // DrawnTextSize gives the size after shrinking and wrapping, and AlignedTextRect places it
        // in the label's box. Neither needs a frame, so the rectangle is known before the draw it
        // is compared with.
        const Rect drawn = AlignedTextRect(c.draw, renderer_->DrawnTextSize(c.draw));
        EXPECT_GE(drawn.x, c.draw.rect.x - 0.5f);
        EXPECT_LE(drawn.x + drawn.w, c.draw.rect.x + c.draw.rect.w + 0.5f);
        canvases_ = 0;
        if (auto* old = engine_->FindByName("canvas0"))
            engine_->Destroy(old);
        engine_->Step(0.0f);
        DrawOnce(c.draw);
        const Rect ink = Ink({0, 0, 1080, 400});
        // An empty ink box would pass some of the bounds below without proving anything, so the
        // test stops here if nothing was drawn.
        ASSERT_GT(ink.w, 0.0f);
        EXPECT_GE(ink.x, drawn.x - 1);
        EXPECT_GE(ink.y, drawn.y - 1);
        EXPECT_LE(ink.x + ink.w, drawn.x + drawn.w + 1);
        EXPECT_LE(ink.y + ink.h, drawn.y + drawn.h + 1);
        // "Tag 12" is much narrower than its 700 px box, so reporting the box itself would fail
        // here.
        EXPECT_GT(ink.w, drawn.w * 0.8f) << "the rectangle is the letters, not the box";
    }
}

TEST_F(RenderText, ColourAndOutlineAreHonoured) {
    DrawOnce({.text = "O",
              .rect = {0, 0, 300, 300},
              .fontSize = 200,
              .color = Color::Hex(0xFF0000),
              .outline = Color::Hex(0x0000FF),
              .outlineWidth = 6});
    // Every second pixel each way is sampled, and only pure red or pure blue counts; blended edge
    // pixels count as neither. Both totals must pass, so the outline may not cover the fill.
    int red = 0, blue = 0;
    for (int y = 0; y < 300; y += 2)
        for (int x = 0; x < 300; x += 2) {
            Rgba p = Pixel(static_cast<float>(x), static_cast<float>(y));
            red += p == kRed;
            blue += p == kBlue;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 20);
}

// Empty text has no height either, not even that of one blank line, although a wrap width is
// given.
TEST_F(RenderText, EmptyTextDrawsNothingAndMeasuresZero) {
    EXPECT_EQ(renderer_->MeasureText("", 40, false, 100), (Vec2{0, 0}));
    DrawOnce({.text = "", .rect = {0, 0, 100, 100}});
    EXPECT_EQ(InkedPixels({0, 0, 100, 100}, 4), 0);
}

}  // namespace
}  // namespace engine::test
