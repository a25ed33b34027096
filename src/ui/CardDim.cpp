/*
 * Lays four bands so that they cover the holder except for the middle of the card. The card's
 * screen rectangle is converted to the holder's own units, then split into top, bottom, left and
 * right. Both layouts write the same bands, so the later call wins.
 */
#include "ui/CardDim.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"

namespace qb {
namespace {

// Places a band by its top-left corner and size in the holder's frame.
void Set(engine::Image* band, float x, float y, float w, float h) {
    if (!band)
        return;
    engine::RectTransform& t = band->Object().Transform();
    t.SetAnchors({0, 0}, {0, 0});
    t.pivot = {0, 0};
    t.anchoredPosition = {x, y};
    // A card reaching past the holder's edge gives a negative size, which becomes an empty band.
    t.sizeDelta = {std::max(0.0f, w), std::max(0.0f, h)};
}

}  // namespace

void CardDim::CoverAll() {
    const engine::Vec2 size = Object().Transform().Size();
    Set(top, 0, 0, size.x, size.y);
    for (engine::Image* band : {bottom, left, right})
        Set(band, 0, 0, 0, 0);
}

void CardDim::Fit() {
    if (!card)
        return;
    const engine::Vec2 size = Object().Transform().Size();
    const engine::Rect frame = Object().Transform().ScreenRect();
    // Avoids dividing by zero below; the bands keep their last layout.
    if (size.x <= 0 || size.y <= 0 || frame.w <= 0 || frame.h <= 0)
        return;
    // The card's rectangle in the holder's frame, scale and slide included.
    const float kx = frame.w / size.x, ky = frame.h / size.y;
    const engine::Rect r = card->Transform().ScreenRect();
    const float x0 = (r.x - frame.x) / kx, x1 = (r.x + r.w - frame.x) / kx;
    const float y0 = (r.y - frame.y) / ky, y1 = (r.y + r.h - frame.y) / ky;
    const float own = card->Transform().Size().x;
    // The radius scales with the card: 64 on a card 800 wide, shown 400 wide, becomes 32.
    const float corner = own > 0 ? radius * (x1 - x0) / own : 0;
    const float middle = (y0 + y1) / 2;
    // Stopping at the middle keeps the top and bottom bands from overlapping, and so dimming
    // twice, on a very flat card.
    const float topEnd = std::min(y0 + corner, middle);
    const float bottomStart = std::max(y1 - corner, middle);
    Set(top, 0, 0, size.x, topEnd);
    Set(bottom, 0, bottomStart, size.x, size.y - bottomStart);
    Set(left, 0, topEnd, x0, bottomStart - topEnd);
    Set(right, x1, topEnd, size.x - x1, bottomStart - topEnd);
}

}  // namespace qb
