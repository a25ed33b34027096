#include "app/screens/BootBackdrop.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/RenderContext.h"

namespace app {
namespace {

constexpr int kBands = 96;

struct Dot {
    float x, y, radius;
    std::uint32_t colour;
    float alpha;
};

// Placed by eye on the 1080 x 1920 canvas: clear of the title and the button.
constexpr Dot kDots[] = {
    {140, 260, 120, 0xFFC9A0, 0.55f}, {930, 420, 170, 0xFFD8B8, 0.6f},
    {110, 1480, 150, 0xFFD2AE, 0.5f}, {960, 1650, 220, 0xFFC9A0, 0.45f},
    {820, 1180, 60, 0xF7B58A, 0.35f}, {260, 980, 44, 0xF7B58A, 0.3f},
};

// A hand-drawn looking stroke under the title: the game is about drawing.
void DrawFlourish(engine::RenderContext& context, const engine::Rect& area) {
    constexpr int kSegments = 48;
    engine::Vec2 points[kSegments + 1];
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        const float x = 300.0f + 480.0f * t;
        const float y = 790.0f + 14.0f * std::sin(t * 6.2832f * 1.5f) * (1.0f - 0.5f * t);
        points[i] = {area.x + x * area.w / 1080.0f, area.y + y * area.h / 1920.0f};
    }
    context.DrawPolyline(points, 10.0f, engine::Color::Hex(0xF08A5D, 0.85f));
}

}  // namespace

void BootBackdrop::OnRender(engine::RenderContext& context) {
    const engine::Rect area = Object().Transform().ScreenRect();
    // Bands instead of a gradient primitive; at this size the steps are invisible.
    const float bandHeight = area.h / kBands;
    for (int i = 0; i < kBands; ++i) {
        engine::SpriteDraw band;
        band.dst = {area.x, area.y + bandHeight * i, area.w, bandHeight + 1.0f};
        band.tint = engine::Color::Lerp(top, bottom, (i + 0.5f) / kBands);
        context.DrawSprite(band);
    }
    for (const Dot& d : kDots)
        context.DrawCircle({area.x + d.x * area.w / 1080.0f, area.y + d.y * area.h / 1920.0f},
                           d.radius, engine::Color::Hex(d.colour, d.alpha));
    DrawFlourish(context, area);
}

}  // namespace app
