/*
 * Samples a grid of screen points around a popup card and counts how many of the dim's four bands
 * cover each one. Exactly one band must cover a point outside the card: none would leave a bright
 * gap, and two would darken it twice. The card is scaled and moved directly through its transform,
 * then frames are stepped so that the bands can follow before anything is measured.
 */
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/CardDim.h"
#include "ui/CardParts.h"

namespace qb::kittest {
namespace {

// A popup holder over a canvas with its card; the dim's bands are checked against the card as
// it is scaled or moved, the way the popups' animations move it.
class CardDimTest : public KitTest {
protected:
    CardDimTest() {
        holder_ = card::DimmedHolder(MakeCanvas(), "popup");
        card_ = card::Card(holder_, {800, 1000});
        dim_ = holder_->GetComponent<CardDim>();
    }

    // How many bands cover the point (screen coordinates).
    int Bands(engine::Vec2 p) {
        int n = 0;
        for (engine::Image* band : {dim_->top, dim_->bottom, dim_->left, dim_->right})
            n += band->Object().Transform().ScreenRect().Contains(p) ? 1 : 0;
        return n;
    }

    engine::GameObject* holder_ = nullptr;
    engine::GameObject* card_ = nullptr;
    CardDim* dim_ = nullptr;
};

TEST_F(CardDimTest, EveryPointOutsideTheCardIsDimmedOnceAndItsMiddleNever) {
    ASSERT_NE(dim_, nullptr);
    EXPECT_EQ(holder_->GetComponent<engine::Image>()->color, engine::Color::Clear())
        << "the holder only catches the taps";
    struct Case {
        const char* what;
        float scale;
        engine::Vec2 offset;
    };
    const std::vector<Case> cases = {{"at rest", 1, {0, 0}},
                                     {"popping in", 0.3f, {0, 0}},
                                     {"not yet grown", 0, {0, 0}},
                                     {"overshooting", 1.08f, {0, 0}},
                                     {"sliding away", 1, {0, 140}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        card_->Transform().localScale = {c.scale, c.scale};
        card_->Transform().anchoredPosition = c.offset;
        // The rectangles are read only after these frames, since the bands have to catch up with
        // the card's new transform.
        Step(2);
        const engine::Rect screen = holder_->Transform().ScreenRect();
        const engine::Rect card = card_->Transform().ScreenRect();
        int outside = 0;
        // The samples run from 0.01 to 0.99 in steps of 0.049, giving 21 per axis and 441 points
        // per case.
        for (float fx = 0.01f; fx < 1; fx += 0.049f)
            for (float fy = 0.01f; fy < 1; fy += 0.049f) {
                const engine::Vec2 p{screen.x + screen.w * fx, screen.y + screen.h * fy};
                if (card.Contains(p))
                    continue;
                ++outside;
                EXPECT_EQ(Bands(p), 1) << p.x << "," << p.y;
            }
        // Guards against a pass in which every sample fell inside the card and nothing was
        // checked.
        EXPECT_GT(outside, 0);
        // Leaves out the cases at 0.3 and 0; at scale 0 the card has no area and so no middle to
        // test.
        if (c.scale > 0.5f) {
            EXPECT_EQ(Bands({card.x + card.w / 2, card.y + card.h / 2}), 0);
            // The rounded corner's outside stays dimmed.
            EXPECT_EQ(Bands({card.x + 2, card.y + 2}), 1);
        }
    }
}

}  // namespace
}  // namespace qb::kittest
