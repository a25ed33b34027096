#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "merge/board/MergeBoardLook.h"

namespace qb {
namespace {

// A panel is drawn as plain rectangles with a disc in each corner: together they cover its
// rectangle exactly, only the corners are rounded, and nothing reaches outside it, at any size
// the layout gives it (here a board-sized panel and one stretched inside it).
TEST(MergeBoardLookTest, APanelCoversItsRectangleWithRoundedCornersOnly) {
    engine::Engine engine{engine::Engine::Config{}};
    engine::GameObject* holder = engine.CreateObject("holder");
    engine::RectTransform& t = holder->Transform();
    t.SetAnchors({0, 0}, {0, 0});
    t.pivot = {0, 0};
    t.anchoredPosition = {100, 200};
    t.sizeDelta = {880, 1400};
    const engine::Color colour = engine::Color::Hex(0xF1E2CC);
    engine::GameObject* edge = MergeBoardLook::Panel(holder, "edge", colour, 28);
    engine::GameObject* face = MergeBoardLook::Panel(edge, "face", colour, 24);
    face->Transform().Stretch(8, 8, 8, 8);

    struct Part {
        const char* name;
        float x, y, w, h, corner;  // relative to the panel's top-left, in reference pixels
    };
    struct Case {
        engine::GameObject* panel;
        float left, top, width, height, r;
    };
    for (const Case& c :
         {Case{edge, 100, 200, 880, 1400, 28}, Case{face, 108, 208, 864, 1384, 24}}) {
        const float r = c.r, w = c.width, h = c.height;
        const Part parts[] = {
            {"middle", r, 0, w - 2 * r, h, 0},
            {"left", 0, r, r, h - 2 * r, 0},
            {"right", w - r, r, r, h - 2 * r, 0},
            {"cornerTL", 0, 0, 2 * r, 2 * r, r},
            {"cornerTR", w - 2 * r, 0, 2 * r, 2 * r, r},
            {"cornerBL", 0, h - 2 * r, 2 * r, 2 * r, r},
            {"cornerBR", w - 2 * r, h - 2 * r, 2 * r, 2 * r, r},
        };
        const engine::Rect whole = c.panel->Transform().ScreenRect();
        EXPECT_FLOAT_EQ(whole.x, c.left);
        EXPECT_FLOAT_EQ(whole.y, c.top);
        EXPECT_FLOAT_EQ(whole.w, w);
        EXPECT_FLOAT_EQ(whole.h, h);
        for (const Part& p : parts) {
            engine::GameObject* object = c.panel->Find(p.name);
            ASSERT_NE(object, nullptr) << p.name;
            const engine::Rect rect = object->Transform().ScreenRect();
            EXPECT_FLOAT_EQ(rect.x, c.left + p.x) << p.name;
            EXPECT_FLOAT_EQ(rect.y, c.top + p.y) << p.name;
            EXPECT_FLOAT_EQ(rect.w, p.w) << p.name;
            EXPECT_FLOAT_EQ(rect.h, p.h) << p.name;
            const auto* image = object->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr) << p.name;
            EXPECT_FLOAT_EQ(image->cornerRadius, p.corner) << p.name;
            EXPECT_FALSE(image->raycastTarget) << p.name << " would take taps meant for the board";
            EXPECT_EQ(image->color, colour) << p.name;
        }
    }
}

}  // namespace
}  // namespace qb
